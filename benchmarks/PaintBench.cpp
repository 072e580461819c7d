// One steady frame of each tab's display, in a window of the standard size and full of data.

#include "Figure.h"
#include "Scene.h"
#include "support/SongDatabase.h"

namespace
{
using bench::Scene, bench::unitF1, bench::unitF2;

/** Freed with the framework, as a window must be. */
struct SharedScene : Scene, juce::DeletedAtShutdown
{
    static Scene& get()
    {
        static auto* scene = new SharedScene();
        return *scene;
    }
};

/** Times painting into an image of the size and kind that a window has. */
void timePainting (benchmark::State& state, const juce::Component& display, int scale,
                   const std::function<void (juce::Graphics&)>& paint)
{
    juce::Image screen (juce::Image::ARGB, display.getWidth() * scale, display.getHeight() * scale, true);

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g (screen);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        paint (g);
    }
}

/** The least that a display can do: fill its area and copy one layer of that size. */
template <int scale>
void timeFillAndBlit (benchmark::State& state)
{
    const auto& display = SharedScene::get().window.editor.getControls().toneDisplay;
    const juce::Image layer (juce::Image::ARGB, display.getWidth() * scale, display.getHeight() * scale, true);

    timePainting (state, display, scale,
                  [&] (juce::Graphics& g)
                  {
                      g.fillAll (juce::Colours::black);
                      g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
                      g.drawImageTransformed (layer, juce::AffineTransform::scale (1.0f / scale));
                  });
}

/** Sings on for a moment, so that the TONE tab's fast curve is showing. */
void keepSinging (Scene& scene)
{
    static const auto phrase = signals::song (signals::barSeconds / 2.0);
    playback::playOffline (scene.processor, phrase);
}

void timeDisplay (benchmark::State& state, TabId tab, int scale)
{
    auto& scene = SharedScene::get();
    scene.window.editor.showTab (tab);
    scene.window.settledPicture ((float) scale);

    if (tab == TabId::tone)
    {
        keepSinging (scene);
        scene.window.run (200.0);
    }

    auto& display = scene.window.editor.getControls().display (tab);
    timePainting (state, display, scale, [&] (juce::Graphics& g) { display.paint (g); });
}

/** The worst frame that a full reference gives: the backdrop redrawn while an artist's songs fade in over the strands.
 */
void timeOverlayChange (benchmark::State& state)
{
    static const auto database = test::generatedDatabase (3000, 200);

    auto& scene = SharedScene::get();
    LaneDisplay display (scene.processor, database);
    display.setBounds (scene.window.editor.getControls().toneDisplay.getBounds());
    display.setVisible (true);
    display.ensureLayers (1.0f);

    while (display.isRenderingStrands())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    size_t artist = 0;
    timePainting (state, display, 1,
                  [&] (juce::Graphics& g)
                  {
                      display.setOverlay (&database.artists[artist++ % database.artists.size()]);
                      display.paint (g);
                  });
}

[[maybe_unused]] const auto figures = []
{
    // Every tab paints well inside these; a change that gives the room back fails the run.
    constexpr double limit1x = 3.0, limit2x = 2.0;

    std::vector<bench::Figure> made;

    for (const auto tab : tabs::all)
    {
        const auto name = std::string ("paint-") + tabs::slug (tab);
        made.emplace_back (name + "-1x", unitF1, limit1x,
                           [tab] (benchmark::State& state) { timeDisplay (state, tab, 1); });
        made.emplace_back (name + "-2x", unitF2, limit2x,
                           [tab] (benchmark::State& state) { timeDisplay (state, tab, 2); });
    }

    return made;
}();

// About 16 ms on a machine where F is 0.7 ms: one frame at 60 Hz.
const bench::Figure overlayChange { "overlay-3000", unitF1, 23.0, timeOverlayChange };
} // namespace

const bench::Unit bench::unitF1 { "F-1x", timeFillAndBlit<1> };
const bench::Unit bench::unitF2 { "F-2x", timeFillAndBlit<2> };

// One steady frame of the whole window during playback: the editor's frame, and the painting of all that it marked.

#include "Figure.h"
#include "playback/PacedPlayer.h"
#include "Scene.h"
#include "support/Pictures.h"
#include "support/Window.h"

namespace
{
using playback::PacedPlayer;

constexpr double frameMs = PacedPlayer::frameMs;
constexpr int timedFrames = 60;       // one second: ten verdicts and the frames between them
constexpr double settlingMs = 2000.0; // the longest fade or count-up

/** The window on a desktop that draws nothing, during playback. Freed with the framework, as a window must be. */
class PlayingWindow : public juce::DeletedAtShutdown
{
public:
    static PlayingWindow& get()
    {
        // What is freed at shutdown goes newest first, and the window must go before the desktop it is on.
        juce::Desktop::getInstance();
        static auto* window = new PlayingWindow();
        return *window;
    }

    /** Shows the tab at this scale, and plays on until its fades, count-ups and strands have settled. */
    void settle (TabId tab, float scale)
    {
        editor().showTab (tab);
        drawFrame (scale); // which asks for the strands

        while (editor().getControls().toneDisplay.isRenderingStrands())
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

        for (double ms = 0.0; ms < settlingMs; ms += frameMs)
        {
            playFrame();
            drawFrame (scale);
        }
    }

    /** The host's part of a frame, which is not the window's work. */
    void playFrame() { playback.playFrame(); }

    /** The window's own work in a frame: onFrame, then painting what it marked, as the platform does it. */
    juce::RectangleList<int> drawFrame (float scale)
    {
        scene.window.step (frameMs);
        return desktop.paintRepainted (scale);
    }

    LaneAudioProcessorEditor& editor() { return scene.window.editor; }
    const juce::Image& picture() const { return desktop.getPicture(); }

private:
    PlayingWindow() = default;

    /** The user has had the tour, which would otherwise open over the window. */
    struct HadTheTour
    {
        HadTheTour() { UiPrefs::get().tourDone = true; }
    };

    HadTheTour hadTheTour;
    bench::Scene scene;
    test::Window desktop { scene.window.editor };
    static constexpr int loopBars = 10;

    PacedPlayer playback { scene.processor, signals::song (loopBars* signals::barSeconds) };
};

/** The share of the window's area that a frame repainted. The areas of a list never overlap. */
double shareOfWindow (const juce::RectangleList<int>& areas, juce::Rectangle<int> window)
{
    double pixels = 0.0;

    for (const auto& area : areas)
        pixels += (double) area.getWidth() * area.getHeight();

    return pixels / ((double) window.getWidth() * window.getHeight());
}

void timeWindowFrame (benchmark::State& state, const std::string& name, TabId tab, int scale)
{
    auto& window = PlayingWindow::get();
    window.settle (tab, (float) scale);

    std::vector<juce::RectangleList<int>> frames;
    frames.reserve ((size_t) state.max_iterations);

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        window.playFrame();
        state.ResumeTiming();

        frames.push_back (window.drawFrame ((float) scale));
    }

    auto& editor = window.editor();
    const auto& display = editor.getControls().display (tab);
    const auto displayArea = editor.getLocalArea (&display, display.getLocalBounds());
    const auto missesDisplay = [&] (const auto& areas) { return ! areas.intersects (displayArea); };
    auto share = 0.0;

    for (const auto& areas : frames)
        share += shareOfWindow (areas, editor.getLocalBounds()) / (double) frames.size();

    // A frame that paints nothing, or leaves the shown display alone, would make this no figure at all.
    if (std::any_of (frames.begin(), frames.end(), missesDisplay))
        state.SkipWithError ("a frame left the shown display alone");

    state.counters["repainted"] = share;
    test::savePicture (window.picture(), name);
}

[[maybe_unused]] const auto figures = []
{
    std::vector<bench::Figure> made;

    for (const auto tab : tabs::all)
        for (const auto& [scale, unit] : { std::pair { 1, &bench::unitF1 }, std::pair { 2, &bench::unitF2 } })
        {
            const auto name = std::string ("window-frame-") + tabs::slug (tab) + "-" + std::to_string (scale) + "x";
            made.emplace_back (
                name, *unit, bench::noLimit,
                [name, tab, scale] (benchmark::State& state) { timeWindowFrame (state, name, tab, scale); },
                timedFrames);
        }

    return made;
}();
} // namespace

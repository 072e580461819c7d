/*
 * Keeps one picture on screen while the next is rendered in the background. requestStrands hashes
 * what the picture depends on and queues a job if the key is new. The result comes back through
 * the message queue to receive, which takes it only if its key is still the pending one. After
 * that, advance fades it in over the old one, and draw paints both.
 */
#include "ui/displays/tone/Strands.h"

#include "ui/look/Layer.h"
#include "ui/look/Palette.h"

Strands::Strands (juce::Component& ownerToRepaint, const HitStrands& songs)
    : owner (ownerToRepaint),
      database (songs),
      pool (juce::ThreadPoolOptions()
                .withThreadName ("Auralyx strands")
                .withNumberOfThreads (1)
                .withDesiredThreadPriority (juce::Thread::Priority::low))
{
}

Strands::~Strands()
{
    constexpr int longestWaitMs = 4000;

    masterReference.clear(); // a picture still on its way is dropped
    // The interruption makes shouldExit true, which renderStrands polls between songs and rows, so
    // the wait is usually far shorter than its limit.
    pool.removeAllJobs (true, longestWaitMs);
}

void Strands::requestStrands (const ToneAxes& axes, const juce::String& laneKey, float scale)
{
    constexpr float phaseSteps = 64.0f;

    if (axes.area.isEmpty() || scale <= 0.0f)
        return;

    const auto phase = lane::originInWindow (owner, scale);
    // The phase is rounded to 1/64 px, so tiny differences do not cost a new picture: 0.5 and
    // 0.503 both give 32. The palette belongs in the key because the request carries colours.
    const auto key =
        lane::hashCombine ((std::uint64_t) laneKey.hashCode64(), axes.area.getWidth(), axes.area.getHeight(), scale,
                           std::round (phaseSteps * phase.x), std::round (phaseSteps * phase.y), activePalette());

    // Going back to the picture that is showing also disowns one on its way, which would replace it.
    if (key == current.key)
        pendingKey = 0;

    if (key == current.key || key == pendingKey)
        return;

    pendingKey = key;
    const StrandsRequest request {
        axes, phase, scale, laneKey, colour (Role::accent).interpolatedWith (white(), 0.15f), colour (Role::dimText)
    };

    // Drops a job that is still waiting but lets a running one finish. Its picture then fails the
    // key test in receive.
    pool.removeAllJobs (false, 0);
    // The weak reference is made on the message thread and resolved only there, inside the posted
    // message. The worker merely carries it.
    pool.addJob (
        [recipient = juce::WeakReference<Strands> (this), &songs = database, request, key]
        {
            const auto* job = juce::ThreadPoolJob::getCurrentThreadPoolJob();
            Picture picture { renderStrands (songs, request, [job] { return job->shouldExit(); }), request, key };

            juce::MessageManager::callAsync (
                [recipient, picture = std::move (picture)]
                {
                    if (auto* strands = recipient.get())
                        strands->receive (picture);
                });
        });
}

void Strands::receive (Picture picture)
{
    if (picture.key != pendingKey)
        return;

    const auto sameGeometry =
        current.request.axes.area == picture.request.axes.area && isSame (current.request.scale, picture.request.scale);

    pendingKey = 0;
    // This copy must come before current is overwritten. After a change of size or scale there is
    // no cross-fade, as the old picture would lie stretched beneath the new one.
    fading = sameGeometry ? current : Picture {};
    current = std::move (picture);
    // A hidden owner gets no frames to fade with, so its picture starts complete.
    current.opacity = owner.isShowing() ? 0.0f : 1.0f;

    advance (0.0);
    owner.repaint();
}

void Strands::advance (double elapsedMs)
{
    constexpr double fadeMs = 350.0;
    const auto step = (float) (elapsedMs / fadeMs);

    current.opacity = std::min (1.0f, current.opacity + step);
    fading.opacity -= step;

    if (fading.opacity <= 0.0f || current.opacity >= 1.0f)
        fading = {};
}

void Strands::draw (juce::Graphics& g) const
{
    for (const auto* picture : { &fading, &current })
        picture->draw (g, owner.getLocalBounds().toFloat());
}

void Strands::Picture::draw (juce::Graphics& g, juce::Rectangle<float> target) const
{
    if (! image.isValid() || opacity <= 0.001f)
        return;

    // Until the picture for a new size arrives, the old one is stretched.
    const auto& area = request.axes.area;
    // Takes off the phase, then turns image pixels into the owner's units: at scale 2, a 400 px
    // wide area shrinks by 0.5 for a target of 400, and by 0.75 for one of 600.
    const auto toTarget = juce::AffineTransform::translation (-request.phase)
                              .scaled (target.getWidth() / area.getWidth() / request.scale,
                                       target.getHeight() / area.getHeight() / request.scale);

    const juce::Graphics::ScopedSaveState saved (g);
    g.setColour (white (opacity));
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (image, toTarget);
}

/*
 * Rebuilds all that the window shows from the processor's state in one pass, and skips the work
 * while the version and the user's choices are unchanged.
 */
#include "ui/editor/results/Results.h"

#include "grading/advice/Advice.h"
#include "ui/look/Change.h"

bool Results::recompute (bool force)
{
    const Inputs inputs { processor.resultVersion(), processor.currentLaneIndex(), processor.tolerance,
                          processor.rawMode, processor.getArtistOverlay() };

    // The comparison stands first because it also stores the inputs. With force tested first, a
    // forced rebuild would leave the old ones in place and the next call would rebuild again.
    if (! assignIfChanged (inputsSeen, inputs) && ! force)
        return false;

    // Without a published snapshot the held one stays, so verdict() has something to refer to.
    if (auto published = processor.getSnapshot())
        snapshot = std::move (published);

    const auto& database = HitStrands::instance();
    const auto references = processor.getReferences();
    const auto laneLabel = laneLabelFor (processor.currentLane());
    artist = database.findOverlay (inputs.overlayKey);

    for (const auto tab : tabs::all)
        adviceByTab[tabs::index (tab)] = Advice::forTab (tab, verdict(), references, laneLabel, hasBeat(), artist);

    LTASAnalyzer::Snapshot tone;
    processor.toneAnalyser().readSnapshot (tone);
    closest.update (verdict(), tone, processor.references.lanes, processor.references.metricReference, database);
    mixHints = hintNumbers (tone, processor.references.lanes, verdict());
    return true;
}

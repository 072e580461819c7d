/*
 * Puts a verdict into plain text, using the processor for the references, lane and sidechain state
 * that the advice depends on.
 */
#include "app/Report.h"

#include "grading/advice/Advice.h"

namespace host
{
namespace
{
juce::String scoreLine (const LaneVerdict& verdict)
{
    return verdict.overallValid ? "Score " + juce::String (verdict.displayScore) + " " + verdict.grade : "Score --";
}

juce::String tabLine (TabId tab, const TabAdvice& advice)
{
    juce::StringArray columns { tabs::title (tab), stateLabel (advice.state), advice.headline, advice.action };
    // Without this, a tab with no action would end in stray spaces.
    columns.removeEmptyStrings();
    return columns.joinIntoString ("  ");
}
} // namespace

juce::String report (const LaneAudioProcessor& processor, const LaneVerdict& verdict)
{
    const auto references = processor.getReferences();
    const auto lane = laneLabelFor (processor.currentLane());
    // The beat counts only if the processor has a sidechain now and the verdict was reached with a
    // beat.
    const auto hasBeat = processor.sidechainPresent() && verdict.beatPresent;
    auto text = scoreLine (verdict) + "\n";

    for (const auto tab : tabs::all)
        text << tabLine (tab, Advice::forTabGraded (tab, verdict, references, lane, hasBeat)) << "\n";

    return text;
}
} // namespace host

/*
 * Carries the results over to the controls and keeps no state of its own. The advice shown is that
 * of one tab, while the fix marks and the hint under the score draw on the advice of all tabs. The
 * song's figures need only a verdict, so they can be refreshed apart from the advice.
 */
#include "ui/editor/results/Panel.h"

#include "grading/NumberText.h"
#include "ui/editor/Controls.h"
#include "ui/editor/results/FixOrder.h"
#include "ui/look/Links.h"

namespace
{
// An unmeasured value shows dashes and never warns, whatever number it holds; the flag goes along
// so that the column can tell the two apart.
VazarColumn::Cell cellOf (float valueDb, bool measured, bool warn)
{
    return { measured ? numbers::fixed (valueDb, 1) : "--", measured && warn, valueDb, measured };
}
} // namespace

void pushPanel (Controls& controls, const Results& results, TabId shownTab)
{
    const auto& verdict = results.verdict();
    const auto& advice = results.advice (shownTab);
    const auto fix = FixFirst::of (results.advice(), shownTab, verdict.overallValid);

    controls.verdictBlock.setAdvice (advice);
    controls.scoreDial.setScore (verdict.displayScore, verdict.overallValid, verdict.grade);
    controls.scoreDial.setHeard (verdict.activeSeconds);
    controls.scoreDial.setFixFirst (fix.text, fix.link, fix.needsFix);

    for (const auto tab : tabs::all)
        controls.tabBar.setAttention (tab, results.advice (tab).state == TabAdvice::State::Fix);

    // The fourth value is true only if this tab needs a fix and the promotion is specific to it.
    controls.promotionCard.setPromo ({ advice.promoLine, advice.productName, links::go (advice.promoKey),
                                       advice.state == TabAdvice::State::Fix && advice.promoSpecific,
                                       advice.productName2 });
}

void pushSongFigures (Controls& controls, const LaneVerdict& verdict)
{
    // The start hint goes at 0.3 seconds but the peak needs more than 0.5, so in between the peak
    // still shows dashes. A peak of -0.05 dB warns, one of -0.2 does not.
    constexpr float shortestPeakReadingSeconds = 0.5f, hintUntilSeconds = 0.3f, ceilingDb = -0.1f;
    using Meter = VazarColumn::Meter;

    controls.vazarColumn.setCell (
        Meter::peak, cellOf (verdict.peakDb, verdict.seconds > shortestPeakReadingSeconds, verdict.peakDb > ceilingDb));
    controls.vazarColumn.setCell (Meter::loudness, cellOf (verdict.vocalLoudness, verdict.levelValid, false));
    controls.startHint.setVisible (verdict.seconds < hintUntilSeconds);
}

void pushPreview (Controls& controls, const Results& results, TabId shownTab, bool hovered)
{
    // The name has to match the one in the advice, so a product renamed there must be renamed in
    // the calls below. Both displays are set on each call, which also ends a preview when the
    // pointer leaves or the tab changes.
    const auto promotes = [&] (TabId tab, const char* product)
    { return hovered && shownTab == tab && results.advice (tab).productName == product; };

    controls.toneDisplay.setPreview (promotes (TabId::tone, "Lumbra"));
    controls.levelDisplay.setPreview (promotes (TabId::level, "Halvenn"));
}

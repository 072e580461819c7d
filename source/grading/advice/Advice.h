#pragma once

#include "grading/advice/TabAdvice.h"
#include "grading/LaneReferences.h"
#include "grading/LaneVerdict.h"
#include "grading/TabId.h"
#include "reference/HitStrands.h"
#include "reference/LaneSet.h"

/** How the advice speaks of a lane: "pop hits" or "R&B hits" for a genre, "hits" for any other lane or none. */
juce::String laneLabelFor (const Lane* lane);

/** Puts a verdict into words. Pure functions, safe on any thread.

    laneName is the lane's label, and sidechainExpected says that a beat is connected. A tab that lacks its
    measurement or the references is listening.
*/
namespace Advice
{
/** The state, the sentences, the gauge and the promoted product. */
TabAdvice forTabGraded (TabId tab, const LaneVerdict& verdict, const LaneReferences& references,
                        const juce::String& laneName, bool sidechainExpected);

/** All of that, with the sub-headline, a promotion link that names the tab, and the marker of the artist, if any. */
TabAdvice forTab (TabId tab, const LaneVerdict& verdict, const LaneReferences& references, const juce::String& laneName,
                  bool sidechainExpected, const HitStrands::Artist* artist);
} // namespace Advice

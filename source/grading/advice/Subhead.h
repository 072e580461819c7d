#pragma once

#include "grading/advice/TabAdvice.h"
#include "grading/TabId.h"

/** Whereabouts among the hits a take sits: "On the dry side of the pop hits". The headline, for a take that is not
    with the hits or has no gauge to tell by.
*/
juce::String subheadFor (TabId tab, const TabAdvice& advice, const juce::String& laneName);

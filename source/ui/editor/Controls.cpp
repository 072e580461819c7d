/*
 * Builds the window's controls and stacks them, since a child added later lies in front. The tab
 * displays start hidden and wait for the editor to show one.
 */
#include "ui/editor/Controls.h"

#include "analysis/LaneAudioProcessor.h"
#include "ui/look/Links.h"

// Tolerances count from 0, so 0 reads as one sigma.
juce::String sigmaLabel (int tolerance)
{
    return juce::String (tolerance + 1) + juce::String::fromUTF8 ("σ");
}

Controls::Controls (const LaneAudioProcessor& processor)
    : brandBlock ("Auralyx", "free hit vocal analyzer", links::productPage()),
      laneMenu (processor.references.lanes),
      toneDisplay (processor),
      rangeSwitch ({ sigmaLabel (0), sigmaLabel (1), sigmaLabel (2) }, "RANGE")
{
    using Children = std::initializer_list<juce::Component*>;

    // The container itself lets clicks through, while its children still receive them.
    setInterceptsMouseClicks (false, true);

    // From back to front.
    for (auto* child : Children { &brandBlock, &settingsButton, &modeSwitch, &laneMenu, &artistLink })
        addAndMakeVisible (child);

    for (auto* child : displays)
        addChildComponent (child);

    addChildComponent (startHint);
    addChildComponent (modeToast);

    for (auto* child :
         Children { &vazarColumn, &tabBar, &verdictBlock, &scoreDial, &helpRow, &promotionCard, &rangeSwitch })
        addAndMakeVisible (child);

    addChildComponent (ratingCard);
    // Added last, so it is drawn over everything else here.
    addAndMakeVisible (caseLayer);
}

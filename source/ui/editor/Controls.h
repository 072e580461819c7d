#pragma once

#include "ui/displays/dynamics/DynamicsDisplay.h"
#include "ui/displays/esses/EssDisplay.h"
#include "ui/displays/level/LevelDisplay.h"
#include "ui/displays/promotion/UpsellLink.h"
#include "ui/displays/recording/RecordingDisplay.h"
#include "ui/displays/score/ScoreDial.h"
#include "ui/displays/space/SpaceDisplay.h"
#include "ui/displays/tabbar/TabBar.h"
#include "ui/displays/tone/LaneDisplay.h"
#include "ui/displays/verdict/VerdictBlock.h"
#include "ui/displays/width/WidthDisplay.h"
#include "ui/editor/help/HelpRow.h"
#include "ui/editor/layout/CaseLayer.h"
#include "ui/panels/frame/VazarColumn.h"
#include "ui/panels/header/ArtistLink.h"
#include "ui/panels/header/BrandBlock.h"
#include "ui/panels/header/LaneMenu.h"
#include "ui/panels/header/ModeSwitch.h"
#include "ui/panels/prompts/ModeToast.h"
#include "ui/panels/prompts/RatingCard.h"
#include "ui/panels/prompts/StartHint.h"

/** Everything in the window that is laid out in logical units, as the children of one component that the window
    scales by its zoom. It only owns and stacks them. */
struct Controls : juce::Component
{
    /** The segments of the mode switch. */
    static constexpr int processedSegment = 0, rawSegment = 1;

    explicit Controls (const LaneAudioProcessor&);

    TabDisplay& display (TabId tab) const { return *displays[tabs::index (tab)]; }

    BrandBlock brandBlock;
    IconButton settingsButton { IconButton::Icon::gear };
    ModeSwitch modeSwitch { { "PROCESSED", "RAW" } };
    LaneMenu laneMenu;
    ArtistLink artistLink;

    LaneDisplay toneDisplay;
    DynamicsDisplay dynamicsDisplay;
    LevelDisplay levelDisplay;
    RecordingDisplay recordingDisplay;
    WidthDisplay widthDisplay;
    SpaceDisplay spaceDisplay;
    EssDisplay essDisplay;
    const std::array<TabDisplay*, tabs::count> displays { &toneDisplay,      &dynamicsDisplay, &levelDisplay,
                                                          &recordingDisplay, &widthDisplay,    &spaceDisplay,
                                                          &essDisplay };
    StartHint startHint;
    ModeToast modeToast;
    RatingCard ratingCard;
    VazarColumn vazarColumn;
    TabBar tabBar;

    VerdictBlock verdictBlock;
    ModeSwitch rangeSwitch;
    ScoreDial scoreDial;
    UpsellLink promotionCard;
    HelpRow helpRow;
    CaseLayer caseLayer;
};

/** A range setting as the user reads it: 1 gives "2" and a sigma. */
juce::String sigmaLabel (int tolerance);

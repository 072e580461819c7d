/*
 * Puts a lane section, an artist section or both into one pop-up, and turns a choice in either
 * into a callback followed by dismissal. The constructor decides which sections exist, and the
 * other methods test the pointers before they use them. The size is fixed at construction, and
 * resized shares it out from the top.
 */
#include "ui/panels/picker/LanePicker.h"

#include "ui/panels/picker/ArtistSection.h"
#include "ui/panels/picker/LaneSection.h"
#include "ui/panels/picker/PickerStyle.h"
#include "ui/panels/popup/ScaledCallout.h"

namespace
{
constexpr int pickerWidth = 612;
// 250 is what LaneSection::idealHeight gives for two rows of tiles. With both sections, the lanes
// take 250 of the 620 and the artists start at 248, which leaves them 372.
constexpr int heightForLanes = 250, heightForArtists = 410, heightForBoth = 620;

constexpr int sharedMargin = 2; // where the two sections are stacked, their margins overlap by this much
constexpr float dividerAboveHeader = 9.0f;
} // namespace

LanePicker::LanePicker (const std::vector<LaneItem>& lanes, int currentLane, const std::vector<ArtistItem>& artists,
                        juce::String currentArtist, std::vector<Suggestion> suggestions, bool artistsMode)
    : artistInUse (std::move (currentArtist))
{
    if (! lanes.empty())
    {
        laneSection = std::make_unique<picker::LaneSection> (lanes, currentLane, [this] (int i) { pickLane (i); });
        addAndMakeVisible (*laneSection);
    }

    if (artistsMode)
    {
        artistSection = std::make_unique<picker::ArtistSection> (artists, artistInUse, std::move (suggestions),
                                                                 [this] (const auto& key) { pickArtist (key); });
        addAndMakeVisible (*artistSection);
    }

    const auto heightWithLanes = artistsMode ? heightForBoth : heightForLanes;
    setSize (pickerWidth, lanes.empty() ? heightForArtists : heightWithLanes);
}

LanePicker::~LanePicker()
{
    // Runs while the sections and the other members still exist, since members are destroyed after
    // this body.
    juce::NullCheckedInvocation::invoke (onClosed);
}

void LanePicker::showGenre (const juce::String& genre)
{
    if (artistSection != nullptr)
        artistSection->showGenre (genre);
}

void LanePicker::paint (juce::Graphics& g)
{
    if (laneSection == nullptr || artistSection == nullptr)
        return;

    // The line spans the artist header without the search field at its right, 9 pixels above the
    // section's content.
    const auto content = artistSection->getBounds().toFloat().reduced (picker::sideMargin, picker::endMargin);
    const auto header = content.withTrimmedRight (picker::ArtistSection::searchWidth);

    g.setColour (colour (Role::outline));
    g.fillRect (header.translated (0.0f, -dividerAboveHeader).withHeight (1.0f));
}

void LanePicker::resized()
{
    auto rest = getLocalBounds();

    if (laneSection != nullptr)
    {
        // The lanes get their ideal height first, capped at the height of the pop-up, and the
        // artists take what is left.
        laneSection->setBounds (rest.withHeight (std::min (getHeight(), laneSection->idealHeight())));
        rest.setTop (laneSection->getBottom() - sharedMargin);
    }

    if (artistSection != nullptr)
        artistSection->setBounds (rest);
}

void LanePicker::visibilityChanged()
{
    if (artistSection != nullptr)
        artistSection->focusSearch();
}

void LanePicker::pickLane (int index)
{
    // The callback comes before the dismissal, and nothing in this object is used after it.
    juce::NullCheckedInvocation::invoke (onLane, index);
    dismissCallout (*this);
}

void LanePicker::pickArtist (const juce::String& key)
{
    juce::NullCheckedInvocation::invoke (onPick, key == artistInUse ? juce::String() : key);
    dismissCallout (*this);
}

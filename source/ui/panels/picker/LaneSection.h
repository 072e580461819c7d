#pragma once

#include "ui/panels/picker/PickerItems.h"
#include "ui/panels/popup/HotspotPanel.h"

namespace picker
{
/** The picker's lanes: a tile for all hits and for each genre, above a row of chips for the eras and registers. */
class LaneSection : public HotspotPanel
{
public:
    /** onChosen is called with a lane's index. */
    LaneSection (const std::vector<LaneItem>& lanes, int laneInUse, std::function<void (int)> onChosen);

    /** Margins included. */
    int idealHeight() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Key
    {
        LaneItem lane;
        Area bounds {};
    };

    float tileBlockHeight() const;
    void layOutTiles (Area block);
    void layOutChips (Area& row, std::vector<Key>& chips, float chipWidth);
    void place (Key& key, Area bounds);

    void paintTile (juce::Graphics&, const Key&) const;
    void paintChip (juce::Graphics&, const Key&) const;
    juce::Colour symbolInk (const Key&) const;
    bool isInUse (const Key& key) const { return key.lane.index == currentLane; }

    const int currentLane;
    const std::function<void (int)> choose;

    std::vector<Key> tiles, eraChips, registerChips;
    Area genreHeader, toneOnlyHeader, eraCaption, voiceCaption;
};
} // namespace picker

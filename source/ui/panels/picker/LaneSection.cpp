/*
 * Sorts the lanes by key into genre tiles, era chips and register chips, then lays them out,
 * paints them and reports clicks. resized computes each rectangle once, stores it in the Key for
 * painting and registers the same rectangle as a hotspot, so what lights up and what reacts agree.
 * A click passes on the lane's own index, not its place among the tiles or chips. The lane in use
 * is fixed for the life of the section.
 */
#include "ui/panels/picker/LaneSection.h"

#include "reference/LaneKeys.h"
#include "ui/look/Shapes.h"
#include "ui/look/SoftTouch.h"
#include "ui/panels/picker/GenreIcons.h"
#include "ui/panels/picker/PickerStyle.h"

namespace picker
{
namespace
{
constexpr float headerHeight = 16.0f, headerGap = 8.0f;

constexpr std::size_t tilesPerRow = 5;
constexpr float tileHeight = 62.0f, tileGap = 8.0f, tileRadius = 9.0f, gapBelowTiles = 6.0f;
constexpr float iconScale = 20.0f / genreIconSize;

constexpr float chipHeight = 28.0f, chipGap = 6.0f, chipGroupGap = 14.0f;
constexpr float eraCaptionWidth = 30.0f, eraChipWidth = 84.0f;
constexpr float voiceCaptionWidth = 40.0f, registerChipWidth = 58.0f;

// Cuts 24 pixels off the top of the given area and returns the upper 16, so the gap below the
// header is already used up.
Area takeHeader (Area& rest)
{
    return rest.removeFromTop (headerHeight + headerGap).withTrimmedBottom (headerGap);
}
} // namespace

LaneSection::LaneSection (const std::vector<LaneItem>& lanes, int laneInUse, std::function<void (int)> onChosen)
    : currentLane (laneInUse),
      choose (std::move (onChosen))
{
    // The order within each group is that of the lanes given. A lane whose key fits none of the
    // three groups is left out.
    for (const auto& item : lanes)
    {
        if (item.key == laneKeys::all || item.key.startsWith (laneKeys::genrePrefix))
            tiles.push_back ({ item });
        else if (item.key.startsWith (laneKeys::eraPrefix))
            eraChips.push_back ({ item });
        else if (item.key.startsWith (laneKeys::registerPrefix))
            registerChips.push_back ({ item });
    }
}

int LaneSection::idealHeight() const
{
    // Two margins, two headers with their gaps, the tiles and one row of chips. This must match
    // what resized takes: with ten tiles it is 2 * 38 + 146 + 28 = 250.
    return juce::roundToInt (2.0f * (endMargin + headerHeight + headerGap) + tileBlockHeight() + chipHeight);
}

float LaneSection::tileBlockHeight() const
{
    // Rounds up to whole rows: 10 tiles make 2 rows, 11 make 3, and none make 0.
    const auto rows = (tiles.size() + tilesPerRow - 1) / tilesPerRow;
    return (float) rows * (tileHeight + tileGap) + gapBelowTiles;
}

void LaneSection::resized()
{
    // Without this, each new layout would add to the old hotspots, and the earlier, outdated ones
    // would win.
    clearHotspots();
    auto rest = getLocalBounds().toFloat().reduced (sideMargin, endMargin);

    genreHeader = takeHeader (rest);
    layOutTiles (rest.removeFromTop (tileBlockHeight()));
    toneOnlyHeader = takeHeader (rest);

    auto row = rest.removeFromTop (chipHeight);
    eraCaption = row.removeFromLeft (eraCaptionWidth);
    layOutChips (row, eraChips, eraChipWidth);

    // Adds to the gap that follows the last era chip, so the two groups are 6 + 14 = 20 pixels
    // apart.
    row.removeFromLeft (chipGroupGap);
    voiceCaption = row.removeFromLeft (voiceCaptionWidth);
    layOutChips (row, registerChips, registerChipWidth);
}

void LaneSection::layOutTiles (Area block)
{
    // Adding one gap to the width makes the last tile end at the right edge. For a width of 580
    // the pitch is 117.6 and a tile is 109.6 wide, and 4 * 117.6 + 109.6 = 580.
    const auto pitch = (block.getWidth() + tileGap) / (float) tilesPerRow;
    const auto first = block.withSize (pitch - tileGap, tileHeight);

    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        const auto row = i / tilesPerRow, column = i % tilesPerRow;
        place (tiles[i], first.translated ((float) column * pitch, (float) row * (tileHeight + tileGap)));
    }
}

// Takes the chips off the left of the caller's row, so that whatever is placed next starts after
// them.
void LaneSection::layOutChips (Area& row, std::vector<Key>& chips, float chipWidth)
{
    for (auto& chip : chips)
    {
        place (chip, row.removeFromLeft (chipWidth));
        row.removeFromLeft (chipGap);
    }
}

void LaneSection::place (Key& key, Area bounds)
{
    key.bounds = bounds;
    // The index is captured by value, so the action doesn't depend on the Key staying where it is.
    addHotspot (bounds, [this, index = key.lane.index] { choose (index); });
}

void LaneSection::paint (juce::Graphics& g)
{
    paintHeader (g, genreHeader, "GENRE", "grades every tab", colour (Role::text));

    for (const auto& tile : tiles)
        paintTile (g, tile);

    paintHeader (g, toneOnlyHeader, "TONE ONLY", "changes the TONE curve; the other tabs use All Hits",
                 colour (Role::text));
    paintRowCaption (g, eraCaption, "ERA");

    for (const auto& chip : eraChips)
        paintChip (g, chip);

    if (! registerChips.empty())
        paintRowCaption (g, voiceCaption, "VOICE");

    for (const auto& chip : registerChips)
        paintChip (g, chip);
}

void LaneSection::paintTile (juce::Graphics& g, const Key& tile) const
{
    const auto hovered = isHovered (tile.bounds);
    softtouch::paintKey (g, tile.bounds, tileRadius, hovered);

    if (isInUse (tile))
        paintRing (g, tile.bounds, tileRadius, colour (Role::highlight), 1.5f);

    // Within the 62 pixels of a tile, the icon's square covers 9 to 29, the label 29 to 45 and the
    // number of hits 44 to 56.
    auto face = tile.bounds.withTrimmedLeft (10.0f).withTrimmedTop (9.0f).withTrimmedRight (6.0f);
    g.setColour (symbolInk (tile));
    // The transform is applied to the path before it is stroked and doesn't thin the line, so the
    // width is scaled here as well.
    g.strokePath (genreIcon (tile.lane.key), shapes::roundStroke (1.6f * iconScale),
                  juce::AffineTransform::scale (iconScale).translated (face.getPosition()));

    paintSqueezed (g, tile.lane.label, face.withY (face.getBottom() - 33.0f).withHeight (16.0f), boldFont (12.0f),
                   keyInk (hovered || isInUse (tile), 0.88f));
    drawLabel (g, juce::String (tile.lane.hits) + " hits", face.removeFromBottom (18.0f).withHeight (12.0f),
               regularFont (9.5f), colour (Role::dimText));
}

void LaneSection::paintChip (juce::Graphics& g, const Key& chip) const
{
    softtouch::paintKey (g, chip.bounds, keyRadius, isHovered (chip.bounds));

    if (isInUse (chip))
        paintRing (g, chip.bounds, keyRadius, colour (Role::highlight), 1.4f);

    drawLabel (g, chip.lane.label, chip.bounds, boldFont (10.5f), symbolInk (chip), juce::Justification::centred);
}

juce::Colour LaneSection::symbolInk (const Key& key) const
{
    // Being in use takes precedence over hovering.
    return isInUse (key) ? colour (Role::highlight).brighter (0.35f) : keyInk (isHovered (key.bounds), 0.8f);
}
} // namespace picker

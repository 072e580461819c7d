/*
 * Shows the artists that pass a filter as a grid of clickable cells. filter() collects pointers to
 * them in `shown`, fits the height to their number and has resized() build the hotspots anew.
 * Hotspots and painting both take their rectangles from cellBounds(), so a click lands on the cell
 * that is drawn there. Until the first filter() no artist is shown.
 */
#include "ui/panels/picker/ArtistGrid.h"

#include "grading/LetterCase.h"
#include "ui/look/SoftTouch.h"
#include "ui/panels/picker/PickerStyle.h"

namespace picker
{
namespace
{
constexpr std::size_t columns = 4;
constexpr float cellHeight = 28.0f, cellGap = 6.0f;
constexpr float shadowRoom = 1.0f; // above the first row and below the last
constexpr float countWidth = 22.0f;

int heightFor (std::size_t cells)
{
    // Rounded up, so nine cells take three rows: 3 * 34 - 6 + 2 = 98 high. No cells would give -4,
    // and the minimum of one cell height then leaves room for the message in paint().
    const auto rows = (cells + columns - 1) / columns;
    return juce::roundToInt (
        std::max (cellHeight, (float) rows * (cellHeight + cellGap) - cellGap + 2.0f * shadowRoom));
}
} // namespace

ArtistGrid::ArtistGrid (std::vector<ArtistItem> allArtists, juce::String artistInUse, ArtistChoice onChosen)
    : artists (std::move (allArtists)),
      currentArtist (std::move (artistInUse)),
      choose (std::move (onChosen))
{
}

void ArtistGrid::filter (const juce::String& text, const juce::String& genre)
{
    shown.clear();

    // A search text goes through all genres; the genre counts only while the text is empty.
    for (const auto& artist : artists)
        if (text.isNotEmpty() ? letters::lowerCase (artist.name).contains (letters::lowerCase (text))
                              : genre.isEmpty() || artist.genre == genre)
            shown.push_back (&artist);

    setSize (getWidth(), heightFor (shown.size()));
    resized(); // the cells have changed even if the size has not
    repaint();
}

void ArtistGrid::chooseFirst() const
{
    if (! shown.empty())
        choose (shown.front()->key);
}

void ArtistGrid::resized()
{
    clearHotspots();

    // The hotspot keeps a pointer into `artists`, which is const, so it stays valid when `shown`
    // is rebuilt.
    for (std::size_t place = 0; place < shown.size(); ++place)
        addHotspot (cellBounds (place), [this, artist = shown[place]] { choose (artist->key); });
}

ArtistGrid::Area ArtistGrid::cellBounds (std::size_t place) const
{
    const auto row = place / columns, column = place % columns;
    // The extra gap makes up for the one that the last column doesn't need. At a width of 394 the
    // pitch is 100 and a cell 94, so the fourth ends at 300 + 94 = 394.
    const auto pitch = ((float) getWidth() + cellGap) / (float) columns;
    return { (float) column * pitch, shadowRoom + (float) row * (cellHeight + cellGap), pitch - cellGap, cellHeight };
}

void ArtistGrid::paint (juce::Graphics& g)
{
    if (shown.empty())
        drawLabel (g, "No artist by that name in the hits", getLocalBounds().toFloat(), regularFont (10.5f),
                   colour (Role::dimText), juce::Justification::centred);

    // Of hundreds of cells the viewport shows some thirty, and a move of the pointer changes two.
    for (std::size_t place = 0; place < shown.size(); ++place)
    {
        const auto cell = cellBounds (place);

        // The test area is a little taller than the cell, so that its shadow is redrawn too when
        // just that strip is dirty.
        if (g.clipRegionIntersects (cell.expanded (0.0f, 2.0f * shadowRoom).getSmallestIntegerContainer()))
            paintCell (g, *shown[place], cell);
    }
}

void ArtistGrid::paintCell (juce::Graphics& g, const ArtistItem& artist, Area cell) const
{
    const auto hovered = isHovered (cell);
    const auto inUse = artist.key == currentArtist;
    softtouch::paintKey (g, cell, keyRadius, hovered);

    if (inUse)
        paintRing (g, cell, keyRadius, overlayGold, 1.5f);

    auto text = cell.reduced (9.0f, 0.0f);
    // Cuts the count off the right end of `text`, so the name below gets what is left and can't
    // run into it.
    drawLabel (g, juce::String (artist.hits), text.removeFromRight (countWidth), regularFont (9.5f),
               colour (Role::dimText), juce::Justification::centredRight);
    drawFittedLabel (g, artist.name, text.toNearestInt(), boldFont (10.5f),
                     inUse ? overlayGold : keyInk (hovered, 0.82f), 0.7f);
}
} // namespace picker

/*
 * Lays out the artist half of the picker and turns clicks and typing into a choice or a new
 * filter. Typing, a genre chip and the constructor all end in refilter(), which hands the search
 * text and `genreFilter` to the grid. resized() cuts the rows from the panel one after another,
 * stores their rectangles and adds the hotspots, and painting then reads the same rectangles.
 * Cards and "NO ARTIST" call `choose` directly, while the grid has its own copy of the callback.
 */
#include "ui/panels/picker/ArtistSection.h"

#include "reference/HitStrands.h"
#include "ui/look/SoftTouch.h"
#include "ui/panels/picker/PickerStyle.h"
#include "ui/panels/popup/ScaledCallout.h"

namespace picker
{
namespace
{
/** The empty genre stands for all. */
constexpr std::pair<const char*, const char*> chipLabels[] = {
    { "", "ALL" },      { "hip-hop", "HIP-HOP" },  { "r&b", "R&B" },
    { "pop", "POP" },   { "latin", "LATIN" },      { "country", "COUNTRY" },
    { "rock", "ROCK" }, { "electronic", "DANCE" }, { "christian/gospel", "CHRISTIAN" },
};

constexpr auto singFirstText = "Sing for a few seconds - then the artists your vocal is closest to show here";
constexpr auto disclaimerText = "Per artist: their hits plus their most popular songs, 6 or more (lead credit). "
                                "Not affiliated with or endorsed by the artists.";

constexpr float headerHeight = 18.0f, searchHeight = 26.0f;

constexpr std::size_t mostCards = 3;
constexpr float closestCaptionWidth = 100.0f, cardHeight = 40.0f, cardGap = 6.0f, cardRadius = 8.0f;

constexpr float chipHeight = 24.0f, chipGap = 5.0f, narrowestChip = 24.0f;
constexpr int scrollBarWidth = 6, scrollBarRoom = 8;
constexpr float footerHeight = 18.0f, buttonWidth = 88.0f, buttonHeight = 22.0f;

// Cuts the row and the gap under it off the top of `rest`, so the order of the calls is the order
// of the rows on screen.
Area takeRow (Area& rest, float height, float gapBelow)
{
    const auto row = rest.removeFromTop (height);
    rest.removeFromTop (gapBelow);
    return row;
}

/** A control at the right end of a row, which may be taller than the row. */
Area takeControl (Area& row, float width, float height)
{
    // The width is taken out of the row, but the height is not bound by it: a control 26 high in a
    // row of 18 stands out by 4 above and below.
    const auto slot = row.removeFromRight (width);
    return slot.withSizeKeepingCentre (slot.getWidth(), height);
}

juce::Font chipFont()
{
    return boldFont (10.0f);
}

juce::String placeholderFor (const std::vector<ArtistItem>& artists)
{
    // The item with the numberOnes key stays in the grid's list but isn't counted here.
    const auto count = std::count_if (artists.begin(), artists.end(),
                                      [] (const ArtistItem& item) { return item.key != overlayKeys::numberOnes; });
    return "Search " + juce::String ((int) count) + " artists";
}
} // namespace

ArtistSection::ArtistSection (const std::vector<ArtistItem>& artists, const juce::String& artistInUse,
                              std::vector<Suggestion> closest, const ArtistChoice& onChosen)
    : currentArtist (artistInUse),
      choose (onChosen),
      suggestions (std::move (closest)),
      chips (chipsFor (artists)),
      search (placeholderFor (artists)),
      grid (artists, artistInUse, onChosen)
{
    // The cards share the row in three places, so a fourth would lie beyond its right end. The
    // first ones are kept, so the list must come with the closest in front.
    suggestions.resize (std::min (suggestions.size(), mostCards));

    search.onTextChange = [this] { refilter(); };
    search.onReturnKey = [this] { grid.chooseFirst(); };
    search.onEscapeKey = [this] { dismissCallout (*this); };
    addAndMakeVisible (search);

    // False leaves the ownership here: the grid is a member, and the viewport must not delete it.
    viewport.setViewedComponent (&grid, false);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (scrollBarWidth);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId,
                                               colour (Role::surfaceLit).brighter (0.2f));
    addAndMakeVisible (viewport);

    // The grid shows no artists before its first filter.
    refilter();
}

std::vector<ArtistSection::Chip> ArtistSection::chipsFor (const std::vector<ArtistItem>& artists)
{
    std::vector<Chip> kept;

    for (const auto& [genre, label] : chipLabels)
    {
        const Chip chip { genre, label };
        const auto isOfGenre = [&chip] (const ArtistItem& artist) { return artist.genre == chip.genre; };

        // "ALL" is kept even for an empty list. A genre that no artist has gets no chip, since it
        // would lead to an empty grid.
        if (chip.genre.isEmpty() || std::any_of (artists.begin(), artists.end(), isOfGenre))
            kept.push_back (chip);
    }

    return kept;
}

void ArtistSection::showGenre (const juce::String& genre)
{
    // A genre without a chip would filter the grid with no chip lit to show it, so it falls back
    // to all.
    const auto hasChip =
        std::any_of (chips.begin(), chips.end(), [&] (const Chip& chip) { return chip.genre == genre; });

    genreFilter = hasChip ? genre : juce::String();
    // Must come before refilter(), because the grid ignores the genre while there is a search
    // text.
    search.setText ({}, false);
    refilter();
}

void ArtistSection::focusSearch()
{
    // JUCE expects a component to be on screen when it grabs the keyboard focus.
    if (isShowing())
        search.grabKeyboardFocus();
}

void ArtistSection::refilter()
{
    grid.filter (search.query(), genreFilter);
    // Back to the top, since the old scroll position means nothing in the new list. The repaint is
    // for the chips, whose selection depends on the search text.
    viewport.setViewPosition (0, 0);
    repaint();
}

void ArtistSection::resized()
{
    // The three layout methods below add their hotspots again, so without this the old ones would
    // pile up at outdated places.
    clearHotspots();
    auto rest = getLocalBounds().toFloat().reduced (sideMargin, endMargin);

    header = takeRow (rest, headerHeight, 10.0f);
    // Taking the search field out of `header` leaves the rest of the row for the title, so the two
    // don't overlap.
    search.setBounds (takeControl (header, searchWidth, searchHeight).toNearestInt());

    layOutCards (takeRow (rest, cardHeight, 12.0f));
    layOutChips (takeRow (rest, chipHeight, 10.0f));
    // Taken from the bottom before the viewport gets what is left, so the footer keeps its height
    // and the grid takes up any change in the panel's.
    layOutFooter (rest.removeFromBottom (footerHeight));

    viewport.setBounds (rest.withTrimmedBottom (8.0f).toNearestInt());
    // The 8 kept free hold the scroll bar of 6 and a gap of 2. The height is the one that filter()
    // set, so the grid can be taller than the viewport.
    grid.setSize (viewport.getWidth() - scrollBarRoom, grid.getHeight());
}

void ArtistSection::layOutCards (Area row)
{
    closestCaption = row.removeFromLeft (closestCaptionWidth);
    cards = row;

    for (std::size_t place = 0; place < suggestions.size(); ++place)
        addHotspot (cardBounds (place), [this, place] { choose (suggestions[place].key); });
}

ArtistSection::Area ArtistSection::cardBounds (std::size_t place) const
{
    // Divided by three even with fewer suggestions, so a single card isn't stretched. With 306 to
    // share, the pitch is (306 + 6) / 3 = 104 and a card is 98 wide.
    const auto pitch = (cards.getWidth() + cardGap) / (float) mostCards;
    return cards.withWidth (pitch - cardGap).translated ((float) place * pitch, 0.0f);
}

void ArtistSection::layOutChips (Area row)
{
    // Each chip gets the width of its label, and an equal share of what is left of the row.
    auto spare = row.getWidth() + chipGap;

    // One gap is taken off per chip although the last needs none, which is why `spare` began with
    // one extra. In a row of 400, labels of 30 and 50 leave 405 - 35 - 55 = 315, so the chips
    // become 187.5 and 207.5 wide with a gap of 5 between them.
    for (const auto& chip : chips)
        spare -= textWidth (chipFont(), chip.label) + chipGap;

    for (auto& chip : chips)
    {
        const auto width = textWidth (chipFont(), chip.label) + spare / (float) chips.size();
        // Labels too long for the row make `spare` negative, which narrows the chips down to this
        // limit.
        chip.bounds = row.removeFromLeft (std::max (narrowestChip, width));
        row.removeFromLeft (chipGap);

        addHotspot (chip.bounds,
                    [this, genre = chip.genre]
                    {
                        // The focus goes back to the search field, so that typing can follow a
                        // click on a chip.
                        showGenre (genre);
                        focusSearch();
                    });
    }
}

void ArtistSection::layOutFooter (Area row)
{
    // The button's room is taken even when there is no artist to remove, so the disclaimer has the
    // same width in both cases.
    noArtistButton = takeControl (row, buttonWidth, buttonHeight);
    disclaimer = row;

    // paintFooter() makes the same test, and the two must agree, or there would be a hotspot with
    // no button or a button that does nothing.
    if (currentArtist.isNotEmpty())
        addHotspot (noArtistButton, [this] { choose ({}); });
}

void ArtistSection::paint (juce::Graphics& g)
{
    paintHeader (g, header, "ARTIST CURVE", "drawn in gold on every tab, never graded", overlayGold);
    paintSuggestions (g);

    for (const auto& chip : chips)
        paintChip (g, chip);

    paintFooter (g);
}

void ArtistSection::paintSuggestions (juce::Graphics& g) const
{
    paintRowCaption (g, closestCaption, "CLOSEST TO YOU");

    if (suggestions.empty())
        drawLabel (g, singFirstText, cards, regularFont (10.5f), colour (Role::dimText).withAlpha (0.8f));

    for (std::size_t place = 0; place < suggestions.size(); ++place)
        paintCard (g, place);
}

void ArtistSection::paintCard (juce::Graphics& g, std::size_t place) const
{
    const auto& suggestion = suggestions[place];
    const auto card = cardBounds (place);
    const auto hovered = isHovered (card);
    const auto inUse = suggestion.key == currentArtist;

    softtouch::paintKey (g, card, cardRadius, hovered);

    if (inUse)
        paintRing (g, card, cardRadius, overlayGold, 1.5f);
    else
        paintRing (g, card, cardRadius, overlayGold.withAlpha (hovered ? 0.7f : 0.4f), 1.0f);

    // The name stands in the upper 55 % of the card and the reason starts at 58 %: at a height of
    // 40, the name has 22 and the reason begins at 23.2.
    const auto text = card.reduced (10.0f, 0.0f);
    paintSqueezed (g, juce::String ((int) place + 1) + ".  " + suggestion.name,
                   text.withHeight (0.55f * card.getHeight()), boldFont (11.5f),
                   overlayGold.withAlpha (inUse || hovered ? 1.0f : 0.9f), juce::Justification::bottomLeft);
    paintSqueezed (g, suggestion.reason, text.withTrimmedTop (0.58f * card.getHeight()), regularFont (9.5f),
                   colour (Role::dimText), juce::Justification::topLeft);
}

void ArtistSection::paintChip (juce::Graphics& g, const Chip& chip) const
{
    const auto hovered = isHovered (chip.bounds);
    // No chip is lit during a search, because the grid then looks through all genres.
    // `genreFilter` is kept, so its chip lights up again when the text is gone.
    const auto selected = chip.genre == genreFilter && search.query().isEmpty();
    softtouch::paintKey (g, chip.bounds, keyRadius, hovered);

    if (selected)
        paintRing (g, chip.bounds, keyRadius, overlayGold, 1.4f);

    drawLabel (g, chip.label, chip.bounds, chipFont(), selected ? overlayGold : keyInk (hovered, 0.72f),
               juce::Justification::centred);
}

void ArtistSection::paintFooter (juce::Graphics& g) const
{
    drawFittedLabel (g, disclaimerText, disclaimer.toNearestInt(), regularFont (9.0f),
                     colour (Role::dimText).withAlpha (0.8f), 0.8f);

    if (currentArtist.isEmpty())
        return;

    const auto hovered = isHovered (noArtistButton);
    softtouch::paintKey (g, noArtistButton, keyRadius, hovered);
    drawLabel (g, "NO ARTIST", noArtistButton, chipFont(),
               hovered ? colour (Role::text) : colour (Role::dimText).brighter (0.3f), juce::Justification::centred);
}
} // namespace picker

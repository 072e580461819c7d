/*
 * Converts the lane set, the artist database and the ranked matches into the plain items that a
 * LanePicker lists, and builds the picker in one of two forms. The lane picker gets lanes and no
 * artists mode; the artist picker gets an empty lane list, and uses the lane set just to choose
 * the genre it opens on.
 */
#include "ui/panels/picker/Pickers.h"

namespace
{
std::vector<picker::LaneItem> laneItems (const LaneSet& set)
{
    std::vector<picker::LaneItem> items;

    for (const auto& entry : set.lanes)
        items.push_back ({ (int) items.size(), entry.key, entry.display, entry.n });

    return items;
}

picker::ArtistItem itemFor (const HitStrands::Artist& artist)
{
    return { artistOverlayKey (artist.name), artist.name, artist.songs, artist.genre };
}

std::vector<picker::ArtistItem> artistItems (const HitStrands& database)
{
    std::vector<picker::ArtistItem> items;

    // The number ones go first, ahead of the artists, and are left out if the database has none.
    if (const auto* numberOnes = database.findOverlay (overlayKeys::numberOnes))
        items.push_back (itemFor (*numberOnes));

    for (const auto& artist : database.artists)
        items.push_back (itemFor (artist));

    return items;
}

juce::String reasonFor (const ArtistMatch& match)
{
    juce::StringArray words;

    for (const auto tab : match.closeOn)
        words.add (tabs::slug (tab));

    // A match can rank high without being close on a single tab, so an empty list gets its own
    // wording.
    return words.isEmpty() ? juce::String ("close overall, no one tab") : "close on " + words.joinIntoString (", ");
}

std::vector<picker::Suggestion> suggestionsFor (const std::vector<ArtistMatch>& closest)
{
    std::vector<picker::Suggestion> suggestions;

    // Each match's artist is dereferenced, so it must be set and the database it points into must
    // still exist.
    for (const auto& match : closest)
        suggestions.push_back ({ artistOverlayKey (match.artist->name), match.artist->name, reasonFor (match) });

    return suggestions;
}

/** Empty for a lane that is not a genre's. Alternative has no chip of its own, and rock is the nearest. */
juce::String openingGenre (const LaneSet& set, int laneIndex)
{
    // An index outside the set, such as -1, gives no genre, and the picker then lists all artists.
    if (! juce::isPositiveAndBelow (laneIndex, set.lanes.size()))
        return {};

    const auto genre = laneKeys::genreOf (set.lanes[(std::size_t) laneIndex].key);
    return genre == "alternative" ? juce::String ("rock") : genre;
}
} // namespace

std::unique_ptr<LanePicker> makeLanePicker (const LaneSet& lanes, int currentLane)
{
    return std::make_unique<LanePicker> (laneItems (lanes), currentLane, std::vector<picker::ArtistItem>(),
                                         juce::String(), std::vector<picker::Suggestion>(), false);
}

std::unique_ptr<LanePicker> makeArtistPicker (const LaneSet& lanes, int currentLane, const HitStrands& database,
                                              const juce::String& overlayKey, const std::vector<ArtistMatch>& closest)
{
    auto panel = std::make_unique<LanePicker> (std::vector<picker::LaneItem>(), currentLane, artistItems (database),
                                               overlayKey, suggestionsFor (closest), true);
    // Only the artist section reacts to this, so it needs the artists mode set above.
    panel->showGenre (openingGenre (lanes, currentLane));
    return panel;
}

#pragma once

#include "reference/LaneKeys.h"
#include "reference/ToneCorridor.h"

#include <string_view>
#include <vector>

/** An overlay key names the population drawn over the lane. Any other text, the empty one included, names none. */
namespace overlayKeys
{
constexpr auto numberOnes = "number-ones";
constexpr auto artistPrefix = "artist:";

inline juce::String forArtist (const juce::String& name)
{
    return artistPrefix + name;
}
} // namespace overlayKeys

/** The single songs behind the lanes, and their artists. Read-only once built, so any thread may read it. */
struct HitStrands
{
    struct Song
    {
        static constexpr int noArtist = -1;

        bool isNumberOne() const { return peak == 1; }

        bands::Curve bands {}; ///< the tone contour, dB
        int year = 0;          ///< 0 when unknown
        int genre = 0;         ///< an index into genres, which a damaged file may exceed
        VocalRegister vocalRegister = VocalRegister::none;
        int artist = noArtist; ///< an index into artists, likewise
        int peak = 0;          ///< the best chart position; 0 when unknown
    };

    struct Artist : ToneCorridor
    {
        /** The artist's figures for one metric, in its unit. */
        struct Ref
        {
            int n = 0;
            float median = 0.0f;
            float p25 = 0.0f;
            float p75 = 0.0f;
        };

        /** Null when none of the artist's songs has this metric. */
        const Ref* findMetric (const juce::String& metricKey) const;

        juce::String name;
        juce::String genre;
        int songs = 0;       ///< behind the corridor
        int linkedSongs = 0; ///< in the song table
        std::map<juce::String, Ref> metrics;
    };

    static constexpr auto numberOnesName = "#1 Hits";

    /** The embedded database, built by the first call and shared by the whole process. */
    static const HitStrands& instance();

    /** An empty database. */
    HitStrands() = default;

    /** From the bytes of the song file and the artist file. Empty when the song file's header is not ours. */
    HitStrands (std::string_view songFile, std::string_view artistFile);

    /** From ready tables. The number ones get their corridor, but no metrics. */
    HitStrands (std::vector<juce::String> genreNames, std::vector<Artist> artistTable, std::vector<Song> songTable);

    /** The record that an overlay key names, or null. */
    const Artist* findOverlay (const juce::String& overlayKey) const;

    bool inOverlay (const Song& song, const juce::String& overlayKey) const;
    bool matchesLane (const Song& song, const juce::String& laneKey) const;

    std::vector<juce::String> genres;
    std::vector<Artist> artists;
    std::vector<Song> songs;
    Artist numberOnes; ///< the songs that peaked at number one, as if they were one artist's
};

/** The overlay key of the record with this name: an artist's, or that of the number ones. */
inline juce::String artistOverlayKey (const juce::String& name)
{
    return name == HitStrands::numberOnesName ? juce::String (overlayKeys::numberOnes) : overlayKeys::forArtist (name);
}

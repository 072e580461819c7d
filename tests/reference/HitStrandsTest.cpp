/*
 * Writes song databases byte by byte and checks that HitStrands decodes them, joins them with JSON
 * metrics by artist name, and answers lane and overlay queries. Bytes builds the binary data, and
 * smallFile uses it for a database that several tests share. The values they expect follow from
 * the numbers given there, so the two have to change together.
 */
#include "reference/HitStrands.h"

#include "support/SongDatabase.h"

#include <gmock/gmock.h>

namespace
{
/** Spells out a song file byte by byte, apart from the reference tool's writer. */
struct Bytes
{
    // The cast keeps the low eight bits, which lets u16 write negative numbers in two's
    // complement, low byte first: -100 becomes 9C FF.
    Bytes& u8 (int value)
    {
        data += (char) value;
        return *this;
    }

    Bytes& u16 (int value) { return u8 (value).u8 (value >> 8); }

    Bytes& name (const std::string& text)
    {
        // The length prefix is one byte and counts bytes, not characters, so a name may have at
        // most 255 of them.
        u8 ((int) text.size()).data += text;
        return *this;
    }

    /** Each band is a hundredth of a decibel above the one before. */
    Bytes& curve (int hundredths)
    {
        for (int band = 0; band < 30; ++band)
            u16 (hundredths + band);

        return *this;
    }

    Bytes& header (int genres, int artists, int songs)
    {
        // The song count takes 32 bits, low half first: 100001 is written as 34465 and 1.
        return u16 (30).u16 (genres).u16 (artists).u16 (0).u16 (songs).u16 (songs >> 16);
    }

    Bytes& artist (const std::string& text, int genre)
    {
        return name (text).u8 (genre).u16 (300).u16 (2).curve (-100).curve (-200).curve (100);
    }

    Bytes& song (int hundredths, int artistIndex, int peak)
    {
        return curve (hundredths).u16 (1999).u8 (1).u8 (3).u16 (artistIndex).u8 (peak).u8 (0);
    }

    std::string data = "QHS2";
};

const std::string nonAsciiName = "Zo\xc3\xab: Live";

std::string smallFile()
{
    Bytes bytes;
    // Genre indices count from 0, so 1 is rock, and the 2 given to Bo lies past the end and reads
    // as an empty name.
    bytes.header (2, 2, 4).name ("pop").name ("rock").artist (nonAsciiName, 1).artist ("Bo", 2);
    // The songs belong to artist 0, to none, to artist 1 and to an index past the last artist. The
    // first and third have a peak of 1.
    return bytes.song (1000, 0, 1).song (-500, -1, 200).song (200, 1, 1).song (0, 2, 0).data;
}

// The first artist of smallFile is absent here and Nobody is absent there, which covers both ways
// a join can fail. Bo's missing p25 reads as 0.
constexpr auto artistFile = R"({"artists": {"Bo":      {"metrics": {"m": {"n": 3, "median": 1.5, "p75": 2}}},
                                            "#1 Hits": {"metrics": {"m": {"median": 7}}},
                                            "Nobody":  {"metrics": {"m": {"median": 9}}}}})";
} // namespace

TEST (HitStrands, ReadsEveryField)
{
    const HitStrands database (smallFile(), artistFile);
    ASSERT_EQ (database.artists.size(), 2u);
    ASSERT_EQ (database.songs.size(), 4u);

    const auto& artist = database.artists[0];
    EXPECT_EQ (artist.name.toStdString(), nonAsciiName);
    EXPECT_EQ (artist.genre, "rock");
    EXPECT_EQ (artist.songs, 300);
    EXPECT_EQ (artist.linkedSongs, 2);
    EXPECT_FLOAT_EQ (artist.median_db[29], -0.71f);
    EXPECT_FLOAT_EQ (artist.p25_db[0], -2.0f);
    EXPECT_FLOAT_EQ (artist.p75_db[0], 1.0f);
    EXPECT_EQ (artist.findMetric ("m"), nullptr);

    EXPECT_EQ (database.artists[1].genre, "");
    EXPECT_THAT (database.artists[1].findMetric ("m"), testing::Pointee (testing::FieldsAre (3, 1.5f, 0.0f, 2.0f)));

    EXPECT_THAT (database.songs[1], testing::FieldsAre (testing::_, 1999, 1, VocalRegister::high, -1, 200));
    EXPECT_FLOAT_EQ (database.songs[1].bands[10], -4.9f);
    EXPECT_TRUE (database.matchesLane (database.songs[1], "genre:rock"));
    EXPECT_FALSE (database.matchesLane ({ .genre = 2 }, "genre:rock"));
}

TEST (HitStrands, GathersTheNumberOnes)
{
    const HitStrands database (smallFile(), artistFile);
    const auto* numberOnes = database.findOverlay ("number-ones");

    ASSERT_EQ (numberOnes, &database.numberOnes);
    EXPECT_EQ (numberOnes->songs, 2);
    EXPECT_EQ (numberOnes->linkedSongs, 2);
    // Band 0 of the two songs is 10 and 2 dB, so the lower quartile interpolates to 2 + 0.25 * 8 =
    // 4. Band 20 is 0.2 dB higher in both.
    EXPECT_FLOAT_EQ (numberOnes->p25_db[0], 4.0f);
    EXPECT_FLOAT_EQ (numberOnes->median_db[20], 6.2f);
    EXPECT_FLOAT_EQ (numberOnes->p75_db[0], 8.0f);
    EXPECT_EQ (numberOnes->metrics.at ("m").median, 7.0f);

    const HitStrands without (Bytes().header (0, 0, 1).song (0, -1, 2).data, artistFile);
    // The entry gets its name even when no song reached number one, but cannot be found as an
    // overlay.
    EXPECT_EQ (without.numberOnes.name, "#1 Hits");
    EXPECT_EQ (without.findOverlay ("number-ones"), nullptr);
}

TEST (HitStrands, FindsOverlaysByExactKey)
{
    const HitStrands database (smallFile(), artistFile);

    const auto membersOf = [&] (const juce::String& key)
    {
        std::string marks;

        for (const auto& song : database.songs)
            marks += database.inOverlay (song, key) ? 'x' : '.';

        return marks;
    };

    EXPECT_EQ (database.findOverlay ("artist:" + nonAsciiName), &database.artists[0]);
    EXPECT_EQ (membersOf ("artist:Bo"), "..x.");
    EXPECT_EQ (membersOf ("number-ones"), "x.x.");

    for (const auto* key : { "", "Number-ones", "artist", "artist:", "artist:bo", "Bo", "artist:Nobody" })
    {
        EXPECT_EQ (database.findOverlay (key), nullptr) << key;
        EXPECT_EQ (membersOf (key), "....") << key;
    }
}

TEST (HitStrands, IsEmptyUnlessTheHeaderIsOurs)
{
    auto otherSignature = smallFile(), otherBandCount = smallFile();
    otherSignature[3] = '1';
    otherBandCount[4] = 29;

    // One song more than the 100000 accepted below is refused, as is -1, which sets all 32 bits of
    // the count.
    for (const auto& file : { std::string(), otherSignature, otherBandCount, Bytes().header (1, 1, 100001).data,
                              Bytes().header (1, 1, -1).data })
    {
        const HitStrands database (file, artistFile);
        EXPECT_TRUE (database.genres.empty() && database.artists.empty() && database.songs.empty());
        EXPECT_TRUE (database.numberOnes.name.isEmpty() && database.numberOnes.metrics.empty());
    }
}

TEST (HitStrands, ReadsZeroBeyondTheEndOfTheFile)
{
    // The lone byte 7 is half of the second band, which then reads as 0 rather than 0.07.
    const HitStrands largest (Bytes().header (0, 0, 100000).u16 (100).u8 (7).data, {});
    ASSERT_EQ (largest.songs.size(), 100000u);
    EXPECT_FLOAT_EQ (largest.songs[0].bands[0], 1.0f);
    EXPECT_EQ (largest.songs[0].bands[1], 0.0f);
    EXPECT_EQ (largest.songs.back().artist, 0);

    const auto file = smallFile();
    // The cut leaves the first of a character's two bytes, and the name has to end before it.
    const HitStrands cutInACharacter (file.substr (0, file.find ('\xab')), {});
    EXPECT_EQ (cutInACharacter.artists.at (0).name, "Zo");
}

TEST (HitStrands, OverlaysOfALargeDatabaseHoldTheirOwnSongs)
{
    const auto database = test::generatedDatabase (3000, 200);

    // Artist 20 is the beginning of Artist 200, so a match by prefix would count too many songs.
    for (const auto* key : { "number-ones", "artist:Artist 1", "artist:Artist 20", "artist:Artist 200" })
    {
        const auto* overlay = database.findOverlay (key);
        ASSERT_NE (overlay, nullptr) << key;

        const auto isMember = [&] (const auto& song) { return database.inOverlay (song, key); };
        EXPECT_EQ (std::count_if (database.songs.begin(), database.songs.end(), isMember), overlay->songs) << key;
        EXPECT_GT (overlay->songs, 10);
    }
}

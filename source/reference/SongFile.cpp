/*
 * Decodes the song database front to back through a single Reader, whose position is the only
 * state. Nothing can be looked up out of turn, so the order of the reads is the format itself, and
 * even unused bytes have to be taken. read checks the header, sizes the three lists from its
 * counts, fills them in file order and hands them to HitStrands.
 */
#include "reference/SongFile.h"

#include "reference/Json.h"

namespace songFile
{
namespace
{
class Reader
{
public:
    explicit Reader (std::string_view bytes) : rest (bytes) {}

    /** Fewer than asked for at the end of the file. */
    std::string_view take (std::size_t count)
    {
        const auto taken = rest.substr (0, count);
        rest.remove_prefix (taken.size());
        return taken;
    }

    // Goes from the last byte to the first, so the bytes 2C 01 give 0x012C, or 300. The final cast
    // restores the sign: 9C FF is 65436 unsigned, but -100 as an int16, which curve turns into -1
    // dB. A number cut off by the end of the file reads 0 as a whole.
    template <typename Integer>
    Integer number()
    {
        const auto bytes = take (sizeof (Integer));
        juce::uint32 value = 0;

        if (bytes.size() == sizeof (Integer))
            for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
                value = value << 8 | (juce::uint8) *byte;

        return (Integer) value;
    }

    juce::String name() { return json::textOf (take (number<juce::uint8>())); }

    bands::Curve curve()
    {
        bands::Curve levels {};

        for (auto& level : levels)
            level = number<juce::int16>() * stepDb;

        return levels;
    }

private:
    std::string_view rest;
};

HitStrands::Artist readArtist (Reader& in, const std::vector<juce::String>& genres)
{
    HitStrands::Artist artist;
    artist.name = in.name();

    // An index beyond the list leaves the artist's genre empty.
    if (const std::size_t genre = in.number<juce::uint8>(); genre < genres.size())
        artist.genre = genres[genre];

    artist.songs = in.number<juce::uint16>();
    artist.linkedSongs = in.number<juce::uint16>();
    artist.median_db = in.curve();
    artist.p25_db = in.curve();
    artist.p75_db = in.curve();
    return artist;
}

HitStrands::Song readSong (Reader& in)
{
    HitStrands::Song song;
    song.bands = in.curve();
    song.year = in.number<juce::uint16>();
    song.genre = in.number<juce::uint8>();
    song.vocalRegister = (VocalRegister) in.number<juce::uint8>();
    song.artist = in.number<juce::int16>();
    song.peak = in.number<juce::uint8>();
    // Without this, the next song would start a byte early. A song takes 68 bytes, 60 of them for
    // the curve.
    in.take (1); // padding
    return song;
}
} // namespace

std::optional<HitStrands> read (std::string_view bytes)
{
    Reader in (bytes);

    if (in.take (signature.size()) != signature || in.number<juce::uint16>() != bands::numThirds)
        return {};

    const auto numGenres = in.number<juce::uint16>();
    const auto numArtists = in.number<juce::uint16>();
    in.take (2); // reserved
    const auto numSongs = in.number<juce::uint32>();

    // Checked before the count sizes a list. The other two counts are 16 bits wide and so stay
    // below 65536.
    if (numSongs > maximumSongs)
        return {};

    std::vector<juce::String> genres (numGenres);
    std::vector<HitStrands::Artist> artists (numArtists);
    std::vector<HitStrands::Song> songs (numSongs);

    // Genres come before artists because readArtist turns an index into a name from this list.
    for (auto& genre : genres)
        genre = in.name();

    for (auto& artist : artists)
        artist = readArtist (in, genres);

    for (auto& song : songs)
        song = readSong (in);

    return HitStrands (std::move (genres), std::move (artists), std::move (songs));
}
} // namespace songFile

#pragma once

#include "reference/HitStrands.h"

#include <optional>

/** The format of hit_strands.bin. It is little-endian and unaligned. A name is a u8 length and that many bytes of
    UTF-8; a curve is 30 i16 in hundredths of a decibel.

        header   "QHS2", u16 bands, u16 genres, u16 artists, u16 reserved, u32 songs
        genre    name
        artist   name, u8 genre, u16 songs, u16 linked songs, median curve, p25 curve, p75 curve
        song     curve, u16 year, u8 genre, u8 register, i16 artist, u8 peak, u8 padding
*/
namespace songFile
{
constexpr std::string_view signature = "QHS2";
constexpr float stepDb = 0.01f;
constexpr juce::uint32 maximumSongs = 100000;

/** The genres that a song can have, in the order in which the file lists them. */
inline constexpr std::array genreNames { "pop",    "hip-hop",    "r&b",         "country",          "latin",
                                         "rock",   "electronic", "alternative", "christian/gospel", "global",
                                         "unknown" };

/** The database without its artists' metrics, or nothing when the header is not ours.
    In a file that was cut short, every field beyond the end reads 0.
*/
std::optional<HitStrands> read (std::string_view bytes);
} // namespace songFile

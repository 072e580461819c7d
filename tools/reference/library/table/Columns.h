#pragma once

#include <string>
#include <vector>

/** The headings of the song table. resources/README.md says what each column holds. */
namespace columns
{
using Names = std::vector<std::string>;

constexpr auto artist = "artist";
constexpr auto title = "title";
constexpr auto genre = "genre";
constexpr auto vocalRegister = "register";
constexpr auto year = "year";
constexpr auto peak = "peak";
constexpr auto source = "source";
constexpr auto seconds = "seconds";

/** "contour.25" to "contour.20000": the live tone analyser's curve. */
const Names& contour();

/** "region.20" to "region.8000": the broad levels of tone grading. */
const Names& regions();

/** "third.25" to "third.20000": its third-octave levels. */
const Names& thirds();

/** The indices of the thirds from 500 Hz to 1 kHz, whose mean is the 0 dB of those levels. */
inline const std::vector<int> referenceThirds { 13, 14, 15, 16 };

/** Every measured column: the seconds, the metrics under their keys, the contour, the regions and the thirds. */
const Names& figures();

/** The whole header: the columns that describe the song, then the figures. */
const Names& all();
} // namespace columns

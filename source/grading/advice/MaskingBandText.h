#pragma once

#include "reference/Bands.h"

/** How a masking octave is spoken of. */
struct MaskingBandText
{
    const char* centre;
    const char* range;
    const char* part; ///< what the octave gives a voice
};

inline constexpr std::array<MaskingBandText, bands::numMaskingOctaves> maskingBandTexts { {
    { "63 Hz", "40-100 Hz", "sub" },
    { "140 Hz", "100-200 Hz", "low end" },
    { "280 Hz", "200-400 Hz", "warmth" },
    { "570 Hz", "400-800 Hz", "body" },
    { "1.1 kHz", "800 Hz-1.6 kHz", "core" },
    { "2.3 kHz", "1.6-3.2 kHz", "presence" },
    { "4.5 kHz", "3.2-6.4 kHz", "clarity" },
    { "9 kHz", "6.4-12.8 kHz", "air" },
} };

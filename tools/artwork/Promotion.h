#pragma once

#include "Scenes.h"

#include <array>

/** The promotion card's pictures, in the 2.6 : 1 shape of its picture box. */
namespace artwork
{
struct Product
{
    const char* fileStem;
    juce::uint32 accent; ///< the colour of its key on the card
    Scene scene;
};

inline constexpr std::array<Product, 3> products { { { "lumbra", 0xff6fe8ca, paintSettlingCurve },
                                                     { "halvenn", 0xff5bc4d4, paintRiddenLevel },
                                                     { "stovik", 0xffffa24c, paintPressedPeaks } } };

/** The film's first frame at a finer resolution, so that nothing jumps when the film starts. */
juce::Image drawStill (const Product& product);

/** A seamless loop of 80 frames, stacked from top to bottom. */
juce::Image drawFilm (const Product& product);
} // namespace artwork

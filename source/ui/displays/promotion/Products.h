#pragma once

#include <juce_graphics/juce_graphics.h>

/** The maker's other plug-ins, as the promotion card shows them. */
namespace products
{
/** An embedded JPEG. */
struct Picture
{
    const char* bytes;
    int size;
};

struct Product
{
    const char* name;
    juce::uint32 accent;
    Picture still;
    Picture film; ///< filmFrames frames, stacked from top to bottom
};

constexpr int filmFrames = 80;

/** Null for a product that has no pictures yet. */
const Product* find (const juce::String& name);

/** The colour of the product that the name mentions, or else the palette's highlight. */
juce::Colour accentFor (const juce::String& name);
} // namespace products

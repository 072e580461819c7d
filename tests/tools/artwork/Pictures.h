#pragma once

#include <BinaryData.h>
#include <juce_graphics/juce_graphics.h>

namespace test
{
/** An embedded bitmap by its file name; null when it is missing or does not decode. */
inline juce::Image embeddedPicture (const juce::String& fileName)
{
    int size = 0;
    const auto* bytes = BinaryData::getNamedResource (fileName.replaceCharacter ('.', '_').toRawUTF8(), size);
    return juce::ImageFileFormat::loadFrom (bytes, (size_t) size);
}

/** The greatest difference, 0 to 255, in any premultiplied channel of two pictures of one size. */
inline int greatestDifference (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    int greatest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = first.getPixelColour (x, y).getPixelARGB();
            const auto q = second.getPixelColour (x, y).getPixelARGB();
            greatest = std::max ({ greatest, std::abs (p.getAlpha() - q.getAlpha()), std::abs (p.getRed() - q.getRed()),
                                   std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) });
        }
    }

    return greatest;
}
} // namespace test

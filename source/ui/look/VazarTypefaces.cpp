/*
 * Builds the four typefaces from font files embedded in the binary, once for each VazarTypefaces
 * object. load() hands JUCE the bytes with their size and passes on what comes back, null
 * included.
 */
#include "ui/look/VazarTypefaces.h"

#include <BinaryData.h>

namespace
{
juce::Typeface::Ptr load (const char* bytes, int size)
{
    return juce::Typeface::createSystemTypefaceFor (bytes, static_cast<size_t> (size));
}
} // namespace

VazarTypefaces::VazarTypefaces()
    : regular (load (BinaryData::SpaceGroteskRegular_ttf, BinaryData::SpaceGroteskRegular_ttfSize)),
      bold (load (BinaryData::SpaceGroteskBold_ttf, BinaryData::SpaceGroteskBold_ttfSize)),
      brand (load (BinaryData::SyneBold_ttf, BinaryData::SyneBold_ttfSize)),
      brandWord (load (BinaryData::SyneExtraBold_ttf, BinaryData::SyneExtraBold_ttfSize))
{
}

#include "analysis/state/SavedState.h"

#include <bit>
#include <string_view>

namespace savedState
{
namespace
{
constexpr int headerBytes = 8; // signature and length
constexpr int mostTags = 256;  // we write four

struct Size
{
    int width, height;
    bool operator== (const Size&) const = default;
};

/** Projects that never resized the window of an earlier release hold this; they get today's default. */
constexpr Size formerDefaultSize { 760, 720 };

/** The XML text of a block, or nothing if it is too short to hold any. */
std::string_view textOf (const char* block, int size)
{
    if (block == nullptr || size <= headerBytes)
        return {};

    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (block + sizeof (juce::uint32));
    const std::string_view text (block + headerBytes, (size_t) std::clamp (declaredLength, 0, size - headerBytes));
    return text.substr (0, text.find ('\0'));
}

/** The framework's own check lets through a lead byte that is followed by ordinary characters. */
bool isUtf8 (std::string_view text)
{
    auto bytesOwed = 0;

    for (const auto byte : text)
    {
        const auto leadingOnes = std::countl_one ((unsigned char) byte);
        const auto isContinuation = leadingOnes == 1;

        if (isContinuation != (bytesOwed > 0))
            return false;

        bytesOwed = isContinuation ? bytesOwed - 1 : std::max (leadingOnes - 1, 0);
    }

    return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size());
}

/** The framework's parser trusts its input: it reads past the end of text that is cut short or is not UTF-8, and
    recurses without limit through nested elements and entity definitions. */
bool isSafeToParse (std::string_view text)
{
    const auto last = text.find_last_not_of (" \t\r\n");
    const auto isWhole = last != text.npos && text[last] == '>';

    return isWhole && isUtf8 (text) && std::count (text.begin(), text.end(), '<') <= mostTags
           && text.find ("<!DOCTYPE") == text.npos;
}

/** Unlike ValueTree::fromXml, takes every attribute as text, and so allocates no size that the block dictates. */
juce::ValueTree treeFrom (const juce::XmlElement& element)
{
    juce::ValueTree tree (element.getTagName());

    for (int i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (treeFrom (*child), nullptr);

    return tree;
}

int readSetting (const juce::XmlElement& root, juce::StringRef name, SettingRange range)
{
    return range.clamp (root.getIntAttribute (name, range.initial));
}

Size readWindowSize (const juce::XmlElement& root)
{
    constexpr auto widths = InstanceSettings::widthRange, heights = InstanceSettings::heightRange;
    const Size size { readSetting (root, "uiWidth", widths), readSetting (root, "uiHeight", heights) };

    return size == formerDefaultSize ? Size { widths.initial, heights.initial } : size;
}

void readSettings (const juce::XmlElement& root, InstanceSettings& settings)
{
    const auto size = readWindowSize (root);
    settings.uiWidth = size.width;
    settings.uiHeight = size.height;
    settings.activeTab = readSetting (root, "activeTab", InstanceSettings::tabRange);
    settings.smoothing = readSetting (root, "smoothing", InstanceSettings::threeWayRange);
    settings.tolerance = readSetting (root, "tolerance", InstanceSettings::threeWayRange);
    settings.rawMode = root.getBoolAttribute ("rawMode");
    settings.toneAverage = readSetting (root, "toneAverage", InstanceSettings::threeWayRange);
    settings.setArtistOverlay (root.getStringAttribute ("artistOverlay"));
}

void writeSettings (const InstanceSettings& settings, juce::XmlElement& root)
{
    root.setAttribute ("uiWidth", settings.uiWidth.load());
    root.setAttribute ("uiHeight", settings.uiHeight.load());
    root.setAttribute ("activeTab", settings.activeTab.load());
    root.setAttribute ("smoothing", settings.smoothing.load());
    root.setAttribute ("tolerance", settings.tolerance.load());
    root.setAttribute ("rawMode", settings.rawMode ? 1 : 0);
    root.setAttribute ("toneAverage", settings.toneAverage.load());
    root.setAttribute ("artistOverlay", settings.getArtistOverlay());
}
} // namespace

void write (juce::AudioProcessorValueTreeState& parameters, const InstanceSettings& settings, juce::MemoryBlock& block)
{
    if (const auto root = parameters.copyState().createXml())
    {
        writeSettings (settings, *root);
        juce::AudioProcessor::copyXmlToBinary (*root, block);
    }
}

void read (const void* data, int size, juce::AudioProcessorValueTreeState& parameters, InstanceSettings& settings)
{
    if (! isSafeToParse (textOf (static_cast<const char*> (data), size)))
        return;

    const auto root = juce::AudioProcessor::getXmlFromBinary (data, size);

    if (root == nullptr || root->getTagName() != rootTag)
        return;

    readSettings (*root, settings);
    parameters.replaceState (treeFrom (*root));
}
} // namespace savedState

/*
 * Produces damaged saved states for a plug-in to load. Each call of next() starts again from the
 * same sound XML, makes a few random edits, wraps the text with stateBlock() and sometimes damages
 * the wrapper too. Damage doesn't build up between calls; only the random generator carries over,
 * so a seed fixes the whole series.
 */
#include "support/StateMutator.h"

#include <array>

namespace test
{
namespace
{
constexpr const char* soundState =
    R"(<?xml version="1.0" encoding="UTF-8"?> <Parameters uiWidth="1000" uiHeight="700" activeTab="3" smoothing="1" )"
    R"(tolerance="2" rawMode="1" toneAverage="0" artistOverlay="artist:Someone"><PARAM id="lane" value="4.0"/>)"
    R"(</Parameters>)";

constexpr std::array oddValues { "",           "-1",          "7",        "16",           "760",
                                 "720",        "1e39",        "-1e308",   "nan",          "inf",
                                 "2147483647", "-2147483648", "0x10",     "true",         "99999999999999999999",
                                 "artist:",    "number-ones", "&#0;",     "&#x7fffffff;", "&#xd800;",
                                 "&unknown;",  "%s%n",        "\xc3\xa9", "lane" };

constexpr std::array oddMarkup { "<",
                                 ">",
                                 "\"",
                                 "&",
                                 "&#",
                                 "/>",
                                 "<!--",
                                 "<![CDATA[",
                                 "<?",
                                 "text",
                                 "\xf0\x9f",
                                 "</Parameters>",
                                 "<Parameters>",
                                 R"(<PARAM id="lane" value="9"/>)",
                                 R"(<PARAM/>)",
                                 R"( base64:x="-1.AAAA" )",
                                 R"(<!DOCTYPE a [<!ENTITY unknown "&xunknown;">]>)" };
} // namespace

// The layout is that of JUCE's AudioProcessor::copyXmlToBinary(). The length leaves out the
// closing zero byte: 10 characters give 4 + 4 + 10 + 1 = 19 bytes with a length field of 10.
juce::MemoryBlock stateBlock (const std::string& xml)
{
    juce::MemoryOutputStream stream;
    stream.write ("VC2!", 4);
    stream.writeInt ((int) xml.size());
    stream.write (xml.c_str(), xml.size() + 1);
    return stream.getMemoryBlock();
}

juce::MemoryBlock StateMutator::next()
{
    std::string xml (soundState);

    // Makes one to four edits, each seeing the text as the previous one left it.
    for (auto count = 1 + below (4); count > 0; --count)
        random.nextBool() ? replaceValue (xml) : damageText (xml);

    // The length is taken after the edits, so it fits the damaged text unless damageWrapper()
    // changes it.
    auto block = stateBlock (xml);

    if (below (8) == 0)
        damageWrapper (block);

    return block;
}

void StateMutator::replaceValue (std::string& xml)
{
    // Searches forward from a random place, so an edit does nothing if no attribute begins after
    // it.
    const auto opening = xml.find ("=\"", below (xml.size()));

    if (opening == xml.npos)
        return;

    const auto start = opening + 2;
    // If the closing quote is gone, the count becomes huge and replace() limits it to the rest of
    // the text.
    xml.replace (start, xml.find ('"', start) - start, oddValues[below (oddValues.size())]);
}

void StateMutator::damageText (std::string& xml)
{
    // Lies inside the text, or is 0 once the text is empty, which every case below accepts. Counts
    // that run past the end are cut short by std::string.
    const auto place = below (xml.size());

    switch (below (5))
    {
        case 0: xml.replace (place, 1, 1, (char) below (256)); break;
        case 1: xml.erase (place, below (40)); break;
        case 2: xml.resize (place); break;
        case 3: xml.insert (place, xml.substr (below (xml.size()), below (80))); break;
        default: xml.insert (place, oddMarkup[below (oddMarkup.size())]); break;
    }
}

void StateMutator::damageWrapper (juce::MemoryBlock& block)
{
    constexpr size_t headerBytes = 8;

    // Changes one byte of the signature or length, or else cuts the block to anything from nothing
    // to one byte short. Even empty XML makes 9 bytes, so the index is in range.
    if (random.nextBool())
        block[below (headerBytes)] = (char) below (256);
    else
        block = juce::MemoryBlock (block.getData(), below (block.getSize()));
}
} // namespace test

/*
 * Fixes the saved state format byte for byte and checks how a restore treats incomplete,
 * out-of-range and damaged blocks. Most checks restore a block made by stateBlock and compare the
 * one-line summary from settingsOf with an expected string. An accepted block replaces the
 * settings as a whole, with defaults for what it leaves out, while a rejected one changes nothing.
 */
#include "analysis/LaneAudioProcessor.h"
#include "support/Hosting.h"
#include "support/StateMutator.h"

#include <gtest/gtest.h>

namespace
{
/** Width, height, tab, smoothing, range, raw, tone averaging, lane and overlay, in one line. */
std::string settingsOf (const LaneAudioProcessor& p)
{
    std::string line;

    // The explicit int list brings the members to one type, so rawMode prints as 0 or 1.
    for (const int value : std::initializer_list<int> { p.uiWidth, p.uiHeight, p.activeTab, p.smoothing, p.tolerance,
                                                        p.rawMode, p.toneAverage, p.currentLaneIndex() })
        line += std::to_string (value) + " ";

    return line + "[" + p.getArtistOverlay().toStdString() + "]";
}

// Saved states are compared with this text exactly, so its spacing, attribute order and escapes
// all matter. The lane is a child element, unlike the other settings, which are attributes.
const std::string storedXml =
    R"(<?xml version="1.0" encoding="UTF-8"?> <Parameters uiWidth="1200" uiHeight="800" activeTab="5" smoothing="2" )"
    R"(tolerance="0" rawMode="1" toneAverage="2" artistOverlay="artist:Zo&#235; &amp; Co">)"
    R"(<PARAM id="lane" value="3.0"/></Parameters>)";

const std::string storedSettings = "1200 800 5 2 0 1 2 3 [artist:Zo\xc3\xab & Co]";
const std::string defaultSettings = "900 660 0 1 1 0 1 0 []";
} // namespace

TEST (SavedState, WritesAndReadsTheFormatThatProjectsHold)
{
    LaneAudioProcessor saved;
    saved.uiWidth = 1200;
    saved.uiHeight = 800;
    saved.activeTab = 5;
    saved.smoothing = 2;
    saved.tolerance = 0;
    saved.rawMode = true;
    saved.toneAverage = 2;
    saved.setArtistOverlay (juce::String::fromUTF8 ("artist:Zo\xc3\xab & Co"));
    saved.selectLane (3);
    EXPECT_EQ (test::stateOf (saved), test::stateBlock (storedXml));

    LaneAudioProcessor restored;
    // The new processor starts from the defaults, so the match after the restore can come only
    // from the block.
    EXPECT_EQ (settingsOf (restored), defaultSettings);
    test::restore (restored, test::stateBlock (storedXml));
    EXPECT_EQ (settingsOf (restored), storedSettings);
    // Lane indices start at 0: All Hits, Pop, Hip-Hop, then R&B at 3.
    EXPECT_EQ (restored.getReferences().laneKey, "genre:r&b");
    EXPECT_EQ (test::stateOf (restored), test::stateBlock (storedXml));
}

TEST (SavedState, FillsInWhatIsMissingAndClampsWhatStrays)
{
    // Attributes on the left, resulting settings on the right. A size of 760 by 720 gives the
    // default size, while 760 by 700 is kept and 3000 by 100 is clamped to 2000 by 540. The text
    // "abc" reads as 0, not as the default of 1.
    const std::pair<std::string, std::string> cases[] = {
        { "", defaultSettings },
        { R"(uiWidth="760" uiHeight="720")", defaultSettings },
        { R"(uiWidth="760" uiHeight="700")", "760 700 0 1 1 0 1 0 []" },
        { R"(uiWidth="3000" uiHeight="100")", "2000 540 0 1 1 0 1 0 []" },
        { R"(activeTab="7" smoothing="9" tolerance="5" toneAverage="3")", "900 660 6 2 2 0 2 0 []" },
        { R"(activeTab="-1" smoothing="-1" tolerance="abc" toneAverage="-4")", "900 660 0 0 0 0 0 0 []" },
        { R"(rawMode=" Yes" artistOverlay="number-ones")", "900 660 0 1 1 1 1 0 [number-ones]" },
        { "artistOverlay='artist:Zo\xc3\xab'", "900 660 0 1 1 0 1 0 [artist:Zo\xc3\xab]" },
        { R"(rawMode="no" base64:x="-1.AAAA")", defaultSettings },
    };

    LaneAudioProcessor processor;

    for (const auto& [attributes, expected] : cases)
    {
        // Starts from settings that all differ from the defaults, so an attribute that kept its
        // old value instead of falling back would show.
        test::restore (processor, test::stateBlock (storedXml));
        test::restore (processor, test::stateBlock ("<Parameters " + attributes + "/>"));
        EXPECT_EQ (settingsOf (processor), expected) << attributes;
    }
}

TEST (SavedState, IgnoresADamagedOrForeignBlockWhole)
{
    // The text stays valid and just the first byte changes, so the signature alone must cause the
    // rejection.
    auto wrongSignature = test::stateBlock ("<Parameters/>");
    wrongSignature[0] = 'X';

    // The second block needs an explicit size because it contains zero bytes. The later ones have
    // a foreign root, broken or unfinished markup, half a million nested elements, and an entity
    // that refers to an undefined one.
    const juce::MemoryBlock blocks[] = {
        {},
        { "VC2!\x01\0\0\0", 8 },
        wrongSignature,
        test::stateBlock (""),
        test::stateBlock (R"(<Other uiWidth="700"/>)"),
        test::stateBlock (R"(<Parameters uiWidth="700"><PARAM)"),
        test::stateBlock ("<Parameters></Param\xefters>"),
        test::stateBlock ("<Parameters a=\"&#x7"),
        test::stateBlock ("<Parameters>" + juce::String::repeatedString ("<a>", 500'000).toStdString()),
        test::stateBlock (R"(<!DOCTYPE a [<!ENTITY e "&xe;">]><Parameters artistOverlay="&e;"/>)"),
    };

    LaneAudioProcessor processor;
    // Restored once, outside the loop: each block must leave these settings as they are, so a
    // reset to defaults would fail as well.
    test::restore (processor, test::stateBlock (storedXml));

    for (const auto& block : blocks)
    {
        test::restore (processor, block);
        EXPECT_EQ (settingsOf (processor), storedSettings) << "block " << &block - blocks;
    }
}

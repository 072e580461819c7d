/*
 * Words the diagnostics as single lines of text, from the values passed in and without any state
 * of its own. describeSetup() covers the host's configuration; describeAudio() strings together
 * block sizes, peaks and the sidechain and, once there is a verdict, the beat and stereo findings.
 * The helpers that word the sidechain and the verdict bring their own leading punctuation, so
 * their results are simply appended.
 */
#include "analysis/diagnostics/Report.h"

#include "grading/LaneVerdict.h"
#include "grading/NumberText.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace diag
{
namespace
{
using juce::String;

constexpr float silentPeak = 1.0e-6f;
// The lowest figure levelText() prints: a peak of 3.0e-6, about -110 dBFS, is above silentPeak and
// reads as -100.0 dBFS.
constexpr float lowestLevelDb = -100.0f;
constexpr float monoSideToMidDb = -35.0f;

String versionText()
{
    // The compiler pads a one-digit day with a space, so "Oct  4 2026" becomes "Oct 4 2026".
    const auto date = String (__DATE__).replace ("  ", " ");
    // Drops the seconds: "03:59:27" becomes "03:59".
    const auto hoursAndMinutes = String (__TIME__).dropLastCharacters (3);
    return AURALYX_VERSION " (built " + date + " " + hoursAndMinutes + ")";
}

String levelText (float peak)
{
    return peak > silentPeak ? numbers::fixed (juce::Decibels::gainToDecibels (peak, lowestLevelDb), 1) + " dBFS"
                             : "silent";
}

String busText (BusChannels channels)
{
    if (! channels.has_value())
        return "none";

    return *channels == 0 ? "off" : String (*channels) + " ch";
}

String blocksText (const BlockStatistics::Totals& totals)
{
    auto text = String (totals.blockCount) + " blocks of " + String (totals.minBlockSize);

    if (totals.maxBlockSize != totals.minBlockSize)
        text << "-" << totals.maxBlockSize;

    return text + " samples";
}

String classificationText (const LaneVerdict* verdict)
{
    if (verdict == nullptr)
        return ": deciding";

    const auto correlation = " (loudness r " + numbers::fixed (verdict->sidechainCorrelation, 2) + ")";

    if (verdict->sidechainState == SidechainState::vocalCopy)
        return ": THE VOCAL ITSELF" + correlation + " - ignored, no beat";

    // Any state other than a copy or a beat reads as still deciding, here with the correlation
    // that a missing verdict cannot give.
    return (verdict->sidechainState == SidechainState::beat ? ": a beat" : ": deciding") + correlation;
}

String sidechainText (const BlockStatistics::Totals& totals, const LaneVerdict* verdict)
{
    // This must come before the test for silence, since a sidechain that never arrived also has a
    // peak of 0.
    if (totals.sidechainBlockCount == 0)
        return ": nothing arrives (the host hasn't connected it)";

    if (totals.sidechainPeak <= silentPeak)
        return ", connected but silent (no beat routed to it)";

    auto text = ", peak " + levelText (totals.sidechainPeak) + classificationText (verdict);

    // Counted block by block from the samples, independently of the verdict, so it can appear
    // beside any classification.
    if (totals.exactCopyCount > 0)
        text << ", an exact copy in " << totals.exactCopyCount << " of " << totals.sidechainBlockCount << " blocks";

    return text;
}

String beatText (const LaneVerdict& verdict)
{
    auto text = String (" | beat heard: ") + (verdict.beatPresent ? "yes" : "no");

    // When neither flag is set, the comparison is left out altogether.
    if (verdict.vsBeatValid)
        text << ", vocal vs beat " << numbers::fixed (verdict.vocalVsBeatDb, 1) << " dB";
    else if (verdict.levelValid)
        text << ", vocal vs beat not measured yet";

    return text + " (" + numbers::general (verdict.seconds) + " s heard)";
}

String stereoText (const LaneVerdict& verdict)
{
    const auto& broadband = verdict.widthBands[WidthBand::broadband];

    // An empty text makes the whole stereo section vanish from the line.
    if (! broadband.measured)
        return {};

    if (broadband.sideToMidDb <= monoSideToMidDb)
        return " | stereo: L = R (mono)";

    // The sign is turned round for the wording: -12.4 dB reads as "side 12 dB under mid".
    return " | stereo: side " + String (juce::roundToInt (-broadband.sideToMidDb)) + " dB under mid";
}
} // namespace

String describeSetup (const HostSetup& setup)
{
    auto line = versionText();
    line << " " << setup.format << " in " << setup.host;
    line << " | " << numbers::general (setup.sampleRate) << " Hz, max block " << setup.blockSize;
    line << (setup.offline ? ", offline" : "");
    line << " | main in " << busText (setup.mainIn) << ", out " << busText (setup.mainOut);
    line << ", sidechain " << busText (setup.sidechain);
    return line;
}

String describeAudio (const BlockStatistics::Totals& totals, BusChannels sidechainBus, const LaneVerdict* verdict,
                      int newlyDroppedChunks)
{
    auto line = blocksText (totals);
    line << " | vocal peak " << levelText (totals.vocalPeak);
    line << " | sidechain " << busText (sidechainBus) << sidechainText (totals, verdict);

    // Before the first verdict the line still reports what arrived and any drops.
    if (verdict != nullptr)
        line << beatText (*verdict) << stereoText (*verdict);

    if (newlyDroppedChunks != 0)
        line << " | DROPPED " << newlyDroppedChunks << " audio chunks (the analysis fell behind)";

    return line;
}

bool isSilent (const BlockStatistics::Totals& totals)
{
    // The same limit as in levelText(), so a silent period is one in which both peaks would read
    // "silent".
    return totals.vocalPeak <= silentPeak && totals.sidechainPeak <= silentPeak;
}
} // namespace diag

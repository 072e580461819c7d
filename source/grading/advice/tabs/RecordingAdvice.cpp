/*
 * Reports one thing about the recording itself: P-pops, a fault, or that nothing was found. The
 * score gauge is filled first and stays for faults and clean takes, but the pops replace it with
 * their count. Pops go ahead of other findings unless clipping heads the verdict's list. A fault's
 * headline and remedy come from a table searched by kind, while its detail is the finding's own
 * message.
 */
#include "grading/advice/tabs/Tabs.h"

namespace wording
{
namespace
{
constexpr float typicalRecordingScore = 99.0f;

// A row matches on the kind and on a word in the message. Rewording a finding's message can
// therefore change which row applies.
struct RecordingFault
{
    const char* kind;
    const char* headline;
    const char* recordingMove;
    const char* messageWord = ""; ///< tells the variants of one kind apart
};

/** The first that matches applies. */
constexpr std::array<RecordingFault, 8> recordingFaults { {
    { finding::clipping, "Clipping in the take", "Re-record or re-bounce with more headroom" },
    { finding::roomNoise, "Background noise under the vocal", "Kill the noise source, or record closer and hotter" },
    { finding::hum, "Electrical hum at ", "Check cables and grounding; a ground-loop isolator helps" },
    { finding::gainStaging, "Recorded too quiet", "Turn the preamp up to average -18 to -12 dBFS", "quiet" },
    { finding::gainStaging, "Recorded too hot", "Turn the preamp down for headroom" },
    { finding::proximityEffect, "Boomy: too close to the mic", "Back off 6-8 inches, or high-pass" },
    { finding::roomReflections, "Room in the recording", "Treat the space behind you, or record closer" },
    { finding::limitedBandwidth, "Limited mic bandwidth", "A better mic: this one cuts the highs" },
} };

// Keeps the lookup from failing on a kind that the table lacks: the tab then shows a general
// headline and no action, and the detail still carries the finding's message.
constexpr RecordingFault unknownFault { "", "Recording", "" };

// The search stops at the first match, so the "quiet" row must stay ahead of the other gain
// staging row. The reference points into a constant of this namespace and stays valid after the
// call.
const RecordingFault& faultOf (const Finding& found)
{
    for (const auto& fault : recordingFaults)
        if (found.kind == fault.kind && found.message.contains (fault.messageWord))
            return fault;

    return unknownFault;
}

juce::String shortRecording (const Finding& found, const LaneVerdict& verdict)
{
    // The hum headline ends in "at " and is completed here with the measured frequency; the other
    // headlines are used as they are.
    const juce::String headline = faultOf (found).headline;
    return found.kind == finding::hum ? headline + juce::String (verdict.humHz) + " Hz" : headline;
}

void adviseOnFault (TabAdvice& advice, const LaneVerdict& verdict, const Finding& worst)
{
    say (advice, State::Fix, shortRecording (worst, verdict), faultOf (worst).recordingMove);
    advice.detail = worst.message;
}

// Expects at least one pop, which the caller checks. A single one is a note, two or more are a
// fix. A raw take gets advice on the microphone, a processed one on what can still be done in the
// mix.
void adviseOnPops (TabAdvice& advice, const LaneVerdict& verdict)
{
    const juce::String count (verdict.popCount);
    const auto* action = verdict.rawMode
                             ? "Pop filter 2-3 inches from the mic, or angle the mic slightly off your mouth"
                             : "High-pass the vocal around 80 Hz, or clip-gain the pops down";

    if (verdict.popCount == 1)
        say (advice, State::Note, "A P-pop in this take", action);
    else
        say (advice, State::Fix, count + " P-pops in this take", action);

    advice.detail = "Low thumps on P and B sounds: bursts under 100 Hz about as loud as your singing, right before "
                    "the word. Hit vocals have none - they are filtered or edited out. Tagged P on the take strip.";

    // Pops do not lower the score, so its gauge would contradict the headline.
    advice.hasGauge = false;
    // Replaces the score text that scoreGauge() left, so the tab reads "3 pops in this take".
    advice.valueText = count + (verdict.popCount == 1 ? " pop" : " pops");
    advice.gaugeLabel = "in this take";
}

// The detail names the room only if it was judged, so it never claims a check that was skipped.
void adviseOnCleanRecording (TabAdvice& advice, const LaneVerdict& verdict)
{
    say (advice, State::WithTheHits, "Clean recording");
    advice.detail = verdict.roomNotJudged
                        ? "No clipping, noise, hum, level, boom or mic-range problems. The room is checked in RAW mode "
                          "(in PROCESSED the tail is your reverb - see SPACE)."
                        : "No clipping, noise, hum, level, boom, room or mic-range problems found.";
}
} // namespace

void adviseOnRecording (TabAdvice& advice, const Context& context)
{
    const auto& verdict = context.verdict;

    if (! verdict.recordingValid)
        return say (advice, State::Listening, "Listening to the recording", "Best read on the raw take");

    scoreGauge (advice, "recording score", verdict.recordingScore, typicalRecordingScore);

    const auto& findings = verdict.recordingFindings;
    // The empty test has to come first, since front() on an empty list is undefined.
    const auto clippingComesFirst = ! findings.empty() && findings.front().kind == finding::clipping;

    if (verdict.popCount > 0 && ! clippingComesFirst)
        adviseOnPops (advice, verdict);
    else if (findings.empty())
        adviseOnCleanRecording (advice, verdict);
    else
        adviseOnFault (advice, verdict, findings.front());
}
} // namespace wording

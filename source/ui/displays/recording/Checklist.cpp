/*
 * Turns a verdict into checklist rows and paints them. The table of rows pairs each title with a
 * function that reads one subject from the verdict and answers with a state, a short value and a
 * sentence. checklistOf runs these functions once the recording is valid, and otherwise fills the
 * rows with a waiting text. paintChecklist shares out the height and leaves each row to paintRow,
 * where the state picks the colours and decides whether the sentence is shown.
 */
#include "ui/displays/recording/Checklist.h"

#include "grading/NumberText.h"
#include "ui/displays/common/PlotPainting.h"

namespace
{
using State = Check::State;

struct Reading
{
    State state;
    juce::String value, text;
};

// Gives the first finding of that kind, or null. The pointer leads into the verdict's own list, so
// it must not outlive the verdict.
const Finding* findingOf (const LaneVerdict& verdict, const char* kind)
{
    for (const auto& found : verdict.recordingFindings)
        if (found.kind == kind)
            return &found;

    return nullptr;
}

Reading clipping (const LaneVerdict& verdict)
{
    if (findingOf (verdict, finding::clipping))
        return {
            State::problem, "clipped",
            "Peaks were cut off somewhere in the chain. EQ can't repair it: re-record or re-bounce with headroom."
        };

    return { State::good, "none", "No flat-topped peaks." };
}

Reading pops (const LaneVerdict& verdict)
{
    constexpr auto atTheMic =
        "Low thumps on P's and B's: a pop filter 2-3 inches from the mic, or angle the mic slightly off your mouth.";
    constexpr auto inTheMix =
        "Low thumps on P's and B's: high-pass the vocal around 80 Hz, or clip-gain those pops down.";

    // Pops are judged by their count and not by a finding. The advice depends on the mode:
    // microphone technique in raw mode, otherwise a remedy for the mix.
    if (verdict.popCount > 0)
        return { State::problem, juce::String (verdict.popCount) + (verdict.popCount == 1 ? " pop" : " pops"),
                 verdict.rawMode ? atTheMic : inTheMix };

    return { State::good, "none", "No plosive thumps." };
}

Reading noise (const LaneVerdict& verdict)
{
    const auto ratio = "SNR " + numbers::whole (verdict.snrDb) + " dB";

    // The finding is checked before noiseMeasured, so a reported problem shows even if that flag
    // is unset. Without either, the ratio is not shown.
    if (findingOf (verdict, finding::roomNoise))
        return { State::problem, ratio,
                 "Background noise sits close under the vocal: kill the source, or record closer and hotter." };

    if (verdict.noiseMeasured)
        return { State::good, ratio, "Clean gaps between phrases." };

    return { State::notJudged, "n/a", "No quiet gap between phrases yet." };
}

Reading hum (const LaneVerdict& verdict)
{
    if (findingOf (verdict, finding::hum))
        return { State::problem, juce::String (verdict.humHz) + " Hz",
                 "Electrical hum: check cables and grounding; a ground-loop isolator helps." };

    return { State::good, "none", "No 50 / 60 Hz hum." };
}

Reading level (const LaneVerdict& verdict)
{
    const auto* found = findingOf (verdict, finding::gainStaging);

    if (found == nullptr)
        return { State::good, "good", "Recorded at a healthy level." };

    // One kind of finding covers both directions, and its message tells them apart: any message
    // without the word "quiet" reads as too hot. Whoever rewords that message must keep the word.
    if (found->message.contains ("quiet"))
        return { State::problem, "too quiet", "Turn the preamp up so the take averages around -18 to -12 dBFS." };

    return { State::problem, "too hot", "Turn the preamp down: leave headroom on the loudest notes." };
}

Reading distance (const LaneVerdict& verdict)
{
    if (findingOf (verdict, finding::proximityEffect))
        return { State::problem, "too close",
                 "Boomy low end from singing right on the mic: back off 6-8 inches, or high-pass." };

    return { State::good, "good", "No proximity boom." };
}

Reading room (const LaneVerdict& verdict)
{
    constexpr float liveRoomMs = 400.0f;
    constexpr auto live =
        "The room is in the recording: treat behind and beside you, or record closer in a smaller spot.";
    constexpr auto slight = "Some room in the recording: blankets or panels behind you would tighten it.";

    // The order of these cases matters: a finding outranks roomNotJudged, which outranks
    // roomMeasured, and waiting is what remains. With a finding, a decay of 450 ms gets the
    // stronger advice, while exactly 400 ms still gets the milder one.
    if (findingOf (verdict, finding::roomReflections))
        return { State::problem, "~" + numbers::whole (verdict.decayP25Ms) + " ms",
                 verdict.decayP25Ms > liveRoomMs ? live : slight };

    if (verdict.roomNotJudged)
        return { State::notJudged, "in RAW", "Checked in RAW on the dry take - here the tail is your reverb." };

    if (verdict.roomMeasured)
        return { State::good, "dry", "Phrase endings die away fast, like a hit stem." };

    return { State::waiting, "--", "Needs a few phrase endings." };
}

Reading range (const LaneVerdict& verdict)
{
    constexpr int bothEndsPenalty = 15;

    // The penalty tells how much is missing: below 15 the text speaks of the highs alone, from 15
    // upwards of both ends.
    if (findingOf (verdict, finding::limitedBandwidth))
        return { State::problem, "limited",
                 verdict.bandwidthPenalty < bothEndsPenalty
                     ? "Almost nothing above 10 kHz: the mic is cutting the air."
                     : "Highs and lows both roll off early: a phone, laptop or webcam mic." };

    return { State::good, "full", "Highs and lows are there." };
}

// The order here is the order on screen. These functions are called for valid recordings only, so
// they need not check recordingValid themselves.
constexpr std::pair<const char*, Reading (*) (const LaneVerdict&)> rows[] {
    { "CLIPPING", clipping },     { "P-POPS", pops },           { "NOISE", noise }, { "HUM", hum },
    { "RECORDING LEVEL", level }, { "MIC DISTANCE", distance }, { "ROOM", room },   { "MIC RANGE", range },
};

void paintRow (juce::Graphics& g, plot::Area row, const Check& check)
{
    // Waiting and notJudged both count as unjudged: their dot takes the grid colour without a
    // glow, and their title and value are dimmed.
    const auto problem = check.state == State::problem;
    const auto judged = problem || check.state == State::good;

    const auto dot = problem ? Role::alert : (judged ? Role::good : Role::grid);
    plot::paintDot (g, { row.getX() + 9.0f, row.getCentreY() }, colour (dot), 8.0f, 14.0f, judged ? 0.25f : 0.0f);
    row.removeFromLeft (28.0f);

    // Each column takes its share of what is still left of the row. Of a row 600 wide, 572 remain
    // after the dot; the title gets min (171.6, 170) = 170, and the value 0.22 of the remaining
    // 402, about 88.
    drawLabel (g, check.title, row.removeFromLeft (std::min (0.3f * row.getWidth(), 170.0f)), boldFont (11.5f),
               colour (Role::text).withAlpha (judged ? 0.9f : 0.55f));
    drawLabel (g, check.value, row.removeFromLeft (std::min (0.22f * row.getWidth(), 110.0f)), boldFont (13.0f),
               alertOr (judged ? Role::text : Role::dimText, problem));

    // Good and waiting rows keep their sentence unpainted, so only problems and unjudged rows
    // explain themselves.
    if (problem || check.state == State::notJudged)
        plot::paintParagraph (g, check.text, row, regularFont (11.0f),
                              problem ? colour (Role::text).withAlpha (0.85f) : colour (Role::dimText),
                              { .mostLines = 2, .minimumScale = 0.85f }, juce::Justification::centredLeft);
}
} // namespace

std::vector<Check> checklistOf (const LaneVerdict& verdict)
{
    std::vector<Check> checks;

    for (const auto& [title, read] : rows)
    {
        const auto reading = verdict.recordingValid ? read (verdict) : Reading { State::waiting, "--", "listening" };
        checks.push_back ({ title, reading.value, reading.text, reading.state });
    }

    return checks;
}

void paintChecklist (juce::Graphics& g, plot::Area area, const std::vector<Check>& checks)
{
    constexpr float tallestRow = 40.0f;

    const auto count = (float) checks.size();
    // Eight rows in a height of 240 get 30 each. In 400 they stop at 40, and the list of 320 is
    // centred with 40 free above and below. The lower bound of 1 avoids a division by zero for an
    // empty list.
    const auto rowHeight = std::min (area.getHeight() / std::max (count, 1.0f), tallestRow);
    auto list = area.withSizeKeepingCentre (area.getWidth(), count * rowHeight);

    for (const auto& check : checks)
    {
        // The first row has no line above it. Comparing addresses finds it, as the loop runs over
        // references to the elements themselves. The list's top has already moved down past the
        // rows painted so far.
        if (&check != &checks.front())
        {
            g.setColour (colour (Role::outline).withAlpha (0.6f));
            plot::horizontalLine (g, list, list.getY());
        }

        paintRow (g, list.removeFromTop (rowHeight), check);
    }
}

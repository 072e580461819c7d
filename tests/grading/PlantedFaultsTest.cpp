// From audio to advice: one fault at a time is planted in the generated singer, and its tab must name it.

#include "grading/advice/Advice.h"
#include "playback/Offline.h"
#include "support/Effects.h"
#include "support/signals/Song.h"

#include <gmock/gmock.h>

using namespace test::effects;
using testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace
{
// Passed on as the processor's tolerance. The Wet row needs it to be noticed, and the clean take
// has to pass even under it.
constexpr int tightestRange = 0;

// A row plants its fault in one of two places: singer changes how the song is generated, effect
// alters the finished take. The field order matters, because many rows fill the fields by
// position.
struct Fault
{
    // Ends up as the suffix of the test's name through PrintTo, so it must be unique in the table
    // and hold letters, digits or underscores only.
    const char* name;
    TabId tab;
    const char* words; ///< that name it in the tab's advice
    // Left empty when the fault lies in the singer, as in Dry and LoudEsses; takeWith tests for
    // that before it calls the effect.
    Effect effect {};
    signals::Singer singer {};
    // Switches the processor to raw mode and also asks takeWith for a full-length take.
    bool raw = false;
    int range = InstanceSettings::threeWayRange.initial;
    TabAdvice::State state = TabAdvice::State::Fix;
};

// A singer with the reverb off, for the test that a dry take shows no room.
constexpr signals::Singer dry { .reverbDb = signals::offDb };

// The words are matched as a substring, and CleanTake checks that they are absent from the same
// tab of a clean take. A row whose words also occur in ordinary advice would therefore fail there.
// Numbers in the words follow from the effect: a right-channel gain of 0.63 is 20 log10 (0.63),
// about -4 dB, hence "leans left by 4 dB".
const Fault faults[] {
    { "Clipping", TabId::recording, "Clipping in the take", clip (-18.0f) },
    { "Hum50", TabId::recording, "Electrical hum at 50 Hz", hum (50.0, -45.0f) },
    { "Hum60", TabId::recording, "Electrical hum at 60 Hz", hum (60.0, -45.0f) },
    { "Noise", TabId::recording, "Background noise under the vocal", hiss (-35.0f) },
    { "TooQuiet", TabId::recording, "Recorded too quiet", gain (-20.0f) },
    { "TooHot", TabId::recording, "Recorded too hot", gain (16.0f) },
    { "Boom", TabId::recording, "Boomy: too close to the mic", boom (44.0f) },
    { "BandLimitedMicrophone", TabId::recording, "Limited mic bandwidth", lowPass (4000.0) },
    { .name = "Room",
      .tab = TabId::recording,
      .words = "Room in the recording",
      .singer = { .reverbDb = 6.0f },
      .raw = true },
    { "Pops", TabId::recording, "3 P-pops in this take", pops (3, -12.0f) },

    { "Mud", TabId::tone, "Muddy low end", bell (150.0, 1.5, 22.0f) },
    { "Boxiness", TabId::tone, "Boxy low mids", bell (340.0, 1.5, 15.0f) },
    { "Harshness", TabId::tone, "Harsh presence", bell (3200.0, 1.5, 18.0f) },
    { "Dark", TabId::tone, "Dark top end", highShelf (5500.0, -20.0f) },
    { "Thin", TabId::tone, "Thin: missing body", highPass (330.0) },
    { "NarrowPeak", TabId::tone, "Narrow resonance around 1.3 kHz", bell (1250.0, 12.0, 24.0f) },

    { "Squashed", TabId::dynamics, "Over-compressed: squashed flat", saturate (40.0f) },
    { "UnderCompressed", TabId::dynamics, "Under-compressed: peaks jump out", accents (14.0f) },

    { .name = "Mono",
      .tab = TabId::width,
      .words = "Mono vocal",
      .effect = monoTrack(),
      .state = TabAdvice::State::Note },
    { "FlippedPolarity", TabId::width, "Phase problem", rightChannelGain (-1.0f) },
    { "Leaning", TabId::width, "Vocal leans left by 4 dB", rightChannelGain (0.63f) },

    { "Dry", TabId::space, "Drier than the hits", {}, { .reverbDb = -18.0f } },
    // A tail is measured after a drop of 6 dB, which is also where the bundled songs' wider ranges end.
    { .name = "Wet",
      .tab = TabId::space,
      .words = "Wetter than the hits",
      .singer = { .reverbDb = 12.0f },
      .range = tightestRange },
    { "SlapBack",
      TabId::space,
      "A repeat every ~130 ms",
      echo (0.13, -6.0f),
      { .reverbDb = signals::offDb, .staccato = true } },

    { "LoudEsses", TabId::esses, "louder than the hits", {}, { .essDb = 10.0f } },
    { "LispingEsses", TabId::esses, "over-de-essed vocals lisp", highShelf (4000.0, -11.0f) },

    { "Buried", TabId::level, "Vocal 10 dB buried under the beat", onBeat (gain (10.0f)) },
    { "MaskedBand", TabId::level, "The beat covers your vocal at 1.6-3.2 kHz", onBeat (bell (2260.0, 4.0, 18.0f)) },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// PrintToStringParamName turns its output into the test's name; without it the name would be built
// from a dump of the struct.
void PrintTo (const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

/** No more audio than the tab needs, which keeps the table quick under the sanitizers. */
playback::Take takeWith (const Fault& fault)
{
    // Phrase endings and esses have to add up to a minimum count before their tabs judge anything,
    // so these takes run for the full length; the others make do with 15 seconds.
    const auto countsEvents = fault.tab == TabId::space || fault.tab == TabId::esses || fault.raw;
    auto take = signals::song (countsEvents ? signals::fullTakeSeconds : 15.0, 48000.0, fault.singer);

    // Only the level tab compares the vocal with a beat. This comes before the effect, so effects
    // for the other tabs meet a take without one.
    if (fault.tab != TabId::level)
        take.beat = {};

    // Runs last, on the finished audio, so that onBeat finds the beat it has to change.
    if (fault.effect)
        fault.effect (take);

    return take;
}

/** A plug-in that has listened to a take. */
class Hearing
{
public:
    explicit Hearing (const playback::Take& take, bool raw = false, int range = InstanceSettings::threeWayRange.initial)
    {
        // Both settings must be in place before playback, because the verdict is taken from that
        // one run and is not worked out again later.
        processor->rawMode = raw;
        processor->tolerance = range;
        verdict = playback::playOffline (*processor, take)->verdict;
    }

    TabAdvice advice (TabId tab) const
    {
        // Whether a beat was heard also answers whether one is to be expected. The label "hits" is
        // what the table's phrases such as "Drier than the hits" rely on, and the null pointer
        // means that no artist is compared.
        return Advice::forTab (tab, verdict, processor->getReferences(), "hits", verdict.beatPresent, nullptr);
    }

    std::string words (TabId tab) const
    {
        const auto said = advice (tab);
        // The line breaks keep a phrase from matching across the end of one text and the start of
        // the next. The subhead is left out, so words found only there do not count.
        return (said.headline + "\n" + said.action + "\n" + said.detail).toStdString();
    }

    LaneVerdict verdict;

private:
    // Initialised before the constructor's body runs, although it is declared after the verdict.
    // It is kept because advice() asks it for the references after playback has ended.
    const std::unique_ptr<LaneAudioProcessor> processor = std::make_unique<LaneAudioProcessor>();
};

class PlantedFault : public testing::TestWithParam<Fault>
{
};
} // namespace

TEST_P (PlantedFault, IsFoundAndNamed)
{
    const auto& fault = GetParam();
    const Hearing heard (takeWith (fault), fault.raw, fault.range);

    // The words alone would not tell a fault from a mere remark, so the state is checked as well:
    // Fix for most rows, Note for Mono.
    EXPECT_THAT (heard.words (fault.tab), HasSubstr (fault.words));
    EXPECT_EQ (heard.advice (fault.tab).state, fault.state);
}

// The empty prefix keeps the names short, as in PlantedFault.IsFoundAndNamed/Hum50.
INSTANTIATE_TEST_SUITE_P (, PlantedFault, testing::ValuesIn (faults), testing::PrintToStringParamName());

TEST (PlantedRouting, TheVocalOnTheSidechainIsNotTakenForABeat)
{
    auto take = signals::song (10.0);
    // The sidechain now carries the singer instead of a beat.
    take.beat = take.vocal;
    onBeat (highShelf (3000.0, 6.0f)) (take); // a send after an equaliser is no exact copy
    const Hearing heard (take);

    EXPECT_EQ (heard.verdict.sidechainState, SidechainState::vocalCopy);
    // Measured against itself the vocal would give a level and a masking figure that mean nothing,
    // so both must be marked invalid.
    EXPECT_FALSE (heard.verdict.vsBeatValid);
    EXPECT_FALSE (heard.verdict.maskingValid);
    EXPECT_THAT (heard.words (TabId::level), HasSubstr ("Send the beat to the sidechain"));
}

TEST (CleanTake, RaisesNoFaultEvenInTheTightestRange)
{
    const Hearing heard (signals::song(), false, tightestRange);

    for (const auto tab : tabs::all)
        EXPECT_EQ (heard.advice (tab).state, TabAdvice::State::WithTheHits) << heard.words (tab);

    // The counterpart of IsFoundAndNamed: a phrase that showed up without its fault would prove
    // nothing there.
    for (const auto& fault : faults)
        EXPECT_THAT (heard.words (fault.tab), Not (HasSubstr (fault.words)));

    // A tab can be with the hits and still carry findings, so the lists are checked on their own.
    EXPECT_THAT (heard.verdict.dynamicsFindings, IsEmpty());
    EXPECT_THAT (heard.verdict.coachEvents, IsEmpty());
    EXPECT_EQ (heard.verdict.sidechainState, SidechainState::beat);
    EXPECT_EQ (heard.verdict.grade, "Excellent");
}

TEST (CleanTake, HasNoRoomInItWhenRecordedDry)
{
    const Hearing heard (signals::song (signals::fullTakeSeconds, 48000.0, dry), true);

    // "Clean recording" is also the headline when the room was not judged, so the measurement has
    // to be confirmed first.
    EXPECT_TRUE (heard.verdict.roomMeasured);
    EXPECT_THAT (heard.words (TabId::recording), HasSubstr ("Clean recording"));
}

TEST (SampleRates, TheSameTakeScoresWithinTwoPoints)
{
    // The clean take's score is pinned near the top; a flawed one's moves with every measurement.
    for (const auto& singer : { signals::Singer {}, signals::Singer { .essDb = 8.0f, .reverbDb = -8.0f } })
    {
        std::vector<int> scores;

        for (const auto rate : { 44100.0, 48000.0, 96000.0 })
        {
            // The second member is an empty beat, so the score rests on the vocal alone.
            const Hearing heard ({ signals::vocal (signals::fullTakeSeconds, rate, singer), {}, rate, {} });
            const auto& verdict = heard.verdict;

            // Makes sure these parts were measured at every rate, or equal scores could come from
            // parts left out.
            EXPECT_TRUE (verdict.overallValid && verdict.essesScored && verdict.spaceScored && verdict.widthScored);
            scores.push_back (verdict.displayScore);
        }

        // Scores of 84, 85 and 86 pass; 84, 85 and 87 lie 3 apart and fail.
        EXPECT_LE (std::ranges::max (scores) - std::ranges::min (scores), 2) << testing::PrintToString (scores);
    }
}

/*
 * Pins the sentences of the advice, one table row for each situation. expectEveryCase applies a
 * row's alteration to a fresh Scene and compares state, headline, action, detail and promo line;
 * it runs once under the usual locale and once under one with a decimal comma. The same table then
 * drives a test that fills unmeasured fields with NaN or infinity and looks for them in the texts
 * and gauges. A new row is therefore covered by all three tests.
 */
#include "grading/advice/Scene.h"
#include "support/ForeignLocale.h"

#include <clocale>

namespace
{
using test::Scene;
using enum TabId;

// Rows fill these fields by position, so their order must not change. Several rows set more than
// one fault to show which of them wins: mono comes before a phase problem, a phase problem before
// a lean of 6 dB, and a width outside the window before the same lean.
struct Case
{
    // Picks which tab is asked. The others are not looked at, so an alteration may leave them in a
    // contradictory state.
    TabId tab;
    // A plain function pointer, so the lambdas cannot capture anything. They set the window flag
    // along with the value, because the scene does not derive one from the other: a crest of 20
    // against the hits' 15 asks for 5 dB more compression only once crestInWindow is false. When
    // the metric is forgotten the separate crest reference of 16 steps in, and the same take is 4
    // dB off.
    test::Alteration alter;
    // Neighbouring rows mark the turning points. A tone score of 80 with a finding is a note, 79 a
    // fix. A tail 15 dB short of the hits is given as a number, while at 16 dB the advice says
    // that the phrases stop dead. Amounts are rounded, so a gain of 2.5 reads "about 3 dB". Of
    // several tone findings the most severe is named, and of two with the same severity the first.
    // An empty action still leaves the last separator, which is why such rows end in a bar and a
    // space.
    const char* says; ///< "STATE | headline | action"
    // Null means that the detail is not compared; an empty string demands that there is none, as
    // in the row with the phase problem. Percentiles are turned round for the compressed side: a
    // crest at rank 20 is "more compressed than 80%".
    const char* detail = nullptr;
    // Left empty, it demands that the promo line is not a specific one. A general line may still
    // be there and is not compared.
    const char* specificPromo = "";
};

void asItIs (Scene&) {}

// The sign of the gain decides between a boost and a cut. The default message is a marker: when
// "Why." turns up as the detail, it can only have come from the finding. The message can also
// steer the headline, since "A narrow peak." turns boxiness into a narrow resonance.
Finding toneFinding (const char* kind, int severity, float hz, float gainDb, const char* message = "Why.")
{
    // Fields not named here keep their defaults, so a row that wants a shelf sets it afterwards.
    return { .kind = kind, .severity = severity, .message = message, .hz = hz, .dB = gainDb };
}

// clang-format off
const Case cases[] {
    { tone, asItIs, "WITH THE HITS | Tone sits with the pop hits | ",
      "Every band sits inside the range 90% of pop hits cover." },
    { tone, [] (Scene& s) { s.toneScore = 80; s.toneFindings = { toneFinding ("thin", 69, 200, 2.5f) }; },
      "NOTE | Close to the pop hits - thin: missing body | Optional: boost about 3 dB around 200 Hz", "Why." },
    { tone, [] (Scene& s) { s.toneScore = 79; s.toneFindings = { toneFinding ("muddiness", 50, 125, -3) }; },
      "FIX | Muddy low end | High-pass around 100 Hz, then cut about 3 dB near 125 Hz", "Why.",
      "Clears up this muddy low end automatically" },
    { tone, [] (Scene& s) { s.toneFindings = { toneFinding ("thin", 50, 200, 2), toneFinding ("harshness", 70, 3150, -4, "Worst."),
                                               toneFinding ("boxiness", 70, 400, -4) }; },
      "FIX | Harsh presence | Cut about 4 dB around 3.2 kHz", "Worst.", "Smooths this harshness automatically" },
    { tone, [] (Scene& s) { s.toneFindings = { toneFinding ("dark", 90, 8000, 3) }; s.toneFindings[0].shelf = true; },
      "FIX | Dark top end | High shelf about +3 dB from 8.0 kHz", "Why.", "Opens up this dark top end automatically" },
    { tone, [] (Scene& s) { s.toneFindings = { toneFinding ("boxiness", 90, 400, -4, "A narrow peak.") }; },
      "FIX | Narrow resonance around 400 Hz | Cut about 4 dB around 400 Hz (narrow, Q 3-5)" },

    { dynamics, asItIs, "WITH THE HITS | Compression sits with the pop hits | ", "Crest 15.8 dB: right where pop hits cluster." },
    { dynamics, [] (Scene& s) { s.crestInWindow = false; s.crestDb = 20; s.crestPercentile = 96.5f; },
      "FIX | Under-compressed: peaks jump out | Compress about 5 dB more on the peaks",
      "More dynamic than 97% of pop hits.", "Presses these peaks into the hit pocket automatically" },
    { dynamics, [] (Scene& s) { s.crestInWindow = false; s.crestDb = 20; s.rawMode = true; s.forgetMetric (metricKeys::crest); },
      "NOTE | Raw take: 4 dB more dynamic than the pop hits | Plan about 4 dB of peak control when you mix" },
    { dynamics, [] (Scene& s) { s.crestInWindow = false; s.crestDb = 15; s.crestPercentile = 20; s.rawMode = true; },
      "FIX | Over-compressed: squashed flat | Ease off about 1 dB of gain reduction", "More compressed than 80% of pop hits." },
    { dynamics, [] (Scene& s) { s.dynamicsFindings = { { .kind = "dynamics", .message = "First." }, { .kind = "dynamics" } }; },
      "WITH THE HITS | Compression sits with the pop hits | ", "First." },

    { level, asItIs, "WITH THE HITS | Vocal sits with the pop hits in the beat | ",
      "Vocal minus beat while singing, K-weighted: +1.2 dB. Pop hits sit +1.0 dB (the 3,054-hit loudness study)." },
    { level, [] (Scene& s) { s.maskPresence (false); s.maskingMild = false; },
      "WITH THE HITS | Vocal sits with the pop hits in the beat | ",
      "Level against the beat and every vocal band sit where pop hits keep them (+1.2 dB overall)." },
    { level, [] (Scene& s) { s.vsBeatInWindow = false; s.vocalVsBeatDb = 5; s.maskPresence (true); },
      "FIX | Vocal 4 dB hot against the beat | Pull the vocal down about 4 dB", nullptr,
      "Rides your vocal against the beat automatically" },
    { level, [] (Scene& s) { s.vsBeatInWindow = false; s.vocalVsBeatDb = -8; s.forgetMetric (metricKeys::levelVsBeat); },
      "FIX | Vocal 6 dB buried under the beat | Bring the vocal up about 6 dB", nullptr,
      "Rides your vocal against the beat automatically" },
    { level, [] (Scene& s) { s.maskPresence (true); },
      "FIX | The beat covers your vocal at 1.6-3.2 kHz | Dip the beat about 5 dB around 2.3 kHz, or lift your vocal's presence there",
      "Level against the beat is fine (+1.2 dB). At 1.6-3.2 kHz the vocal sits -2.0 dB against the beat; at your vocal's "
      "level, pop hits keep it +1.0 dB to +5.0 dB. The words live between 1 and 4 kHz." },
    { level, [] (Scene& s) { s.maskPresence (false); },
      "NOTE | Close to the pop hits - the beat crowds 1.6-3.2 kHz | Optional: dip the beat about 5 dB around 2.3 kHz" },
    { level, [] (Scene& s) { s.vsBeatValid = false; }, "WITH THE HITS | Level stays even like the pop hits | ",
      "How much the 1 s loudness moves while singing (10th to 90th percentile): 6.2 dB." },
    { level, [] (Scene& s) { s.vsBeatValid = s.sidechainExpected = s.movementWindowKnown = s.movementInWindow = false; },
      "NOTE | Even level - loudness needs the beat | Send the beat to the sidechain to check how loud the vocal sits" },
    { level, [] (Scene& s) { s.vsBeatValid = s.movementInWindow = false; s.movementDb = 11; },
      "FIX | Level jumps 11 dB between phrases | Ride it or compress: pop hits move about 6 dB", nullptr,
      "Evens out these jumps automatically" },
    { level, [] (Scene& s) { s.vsBeatValid = s.movementInWindow = false; s.movementDb = 2; },
      "NOTE | Very even level | Fine - let the chorus lift if it feels flat" },
    { level, [] (Scene& s) { s.vsBeatValid = s.movementValid = false; }, "LISTENING |  | ",
      "Needs a few seconds of singing to measure." },

    { recording, asItIs, "WITH THE HITS | Clean recording | ",
      "No clipping, noise, hum, level, boom, room or mic-range problems found." },
    { recording, [] (Scene& s) { s.roomNotJudged = true; }, "WITH THE HITS | Clean recording | ",
      "No clipping, noise, hum, level, boom or mic-range problems. The room is checked in RAW mode (in PROCESSED the "
      "tail is your reverb - see SPACE)." },
    { recording, [] (Scene& s) { s.popCount = 1; },
      "NOTE | A P-pop in this take | High-pass the vocal around 80 Hz, or clip-gain the pops down" },
    { recording, [] (Scene& s) { s.popCount = 2; s.rawMode = true; s.recordingFindings = { { "hum" }, { "clipping" } }; },
      "FIX | 2 P-pops in this take | Pop filter 2-3 inches from the mic, or angle the mic slightly off your mouth" },
    { recording, [] (Scene& s) { s.popCount = 2; s.recordingFindings = { { .kind = "clipping", .message = "Why." } }; },
      "FIX | Clipping in the take | Re-record or re-bounce with more headroom", "Why." },
    { recording, [] (Scene& s) { s.humHz = 60; s.recordingFindings = { { "hum" } }; },
      "FIX | Electrical hum at 60 Hz | Check cables and grounding; a ground-loop isolator helps" },
    { recording, [] (Scene& s) { s.recordingFindings = { { .kind = "gain-staging", .message = "Very quiet." } }; },
      "FIX | Recorded too quiet | Turn the preamp up to average -18 to -12 dBFS" },
    { recording, [] (Scene& s) { s.recordingFindings = { { .kind = "gain-staging", .message = "Very hot." } }; },
      "FIX | Recorded too hot | Turn the preamp down for headroom" },
    { recording, [] (Scene& s) { s.recordingFindings = { { "unheard-of" } }; }, "FIX | Recording | " },

    { width, [] (Scene& s) { s.widthBands[0].balanceDb = 1.5f; }, "WITH THE HITS | Width sits with the pop hits | ",
      "Stereo width while singing: 43% (pop hits: 43%), side -10 dB under the mid. Above 3 kHz: 14%." },
    { width, [] (Scene& s) { s.mono = s.phaseProblem = true; },
      "NOTE | Mono vocal: one track, no stereo spread | Hits carry doubles and stereo FX: add a double, or put AURALYX on your vocal bus" },
    { width, [] (Scene& s) { s.phaseProblem = true; s.widthBands[0].balanceDb = 6; },
      "FIX | Phase problem: left and right cancel in mono | Check for a flipped double or a widener, then test in mono", "" },
    { width, [] (Scene& s) { s.widthBands[0].balanceDb = -2; },
      "FIX | Vocal leans left by 2 dB | Center it: hit vocals sit dead center" },
    { width, [] (Scene& s) { s.widthInWindow = false; s.widthBands[0] = { .sideToMidDb = -20, .balanceDb = 6 }; },
      "FIX | Narrower than the pop hits | Add a double, a stereo delay or a wider reverb" },
    { width, [] (Scene& s) { s.widthInWindow = false; s.widthBands[0].sideToMidDb = -4; },
      "FIX | Wider than the pop hits | Pull the doubles or widener back about 6 dB, and check it in mono",
      "Stereo width while singing: 75% (pop hits: 43%), side -4.0 dB under the mid. Above 3 kHz: 14%." },

    { space, [] (Scene& s) { s.delayFound = true; s.delayMs = 1200; }, "WITH THE HITS | Space sits with the pop hits | ",
      "Tail level 100 ms after a phrase ends: -12.5 dB (pop hits: -12 dB). A repeat every ~1200 ms (delay)." },
    { space, [] (Scene& s) { s.spaceInWindow = false; s.wet100MedianDb = -27; },
      "FIX | Drier than the pop hits | Add reverb or delay: about 15 dB more tail after each phrase",
      "Tail level 100 ms after a phrase ends: -27 dB (pop hits: -12 dB)." },
    { space, [] (Scene& s) { s.spaceInWindow = false; s.wet100MedianDb = -28; },
      "FIX | Drier than the pop hits | Add reverb or delay: your phrases stop dead, hit vocals ring out after every line" },
    { space, [] (Scene& s) { s.spaceInWindow = false; s.wet100MedianDb = -5; },
      "FIX | Wetter than the pop hits | Turn the reverb and delay down about 7 dB" },
    { space, [] (Scene& s) { s.spaceValid = false; s.endingCount = 9; },
      "LISTENING | Heard 9 phrase endings, needs 10 | Space is read from the gaps after phrases" },

    { esses, [] (Scene& s) { s.prominenceP90Above = true; s.forgetMetric (metricKeys::essProminenceP90); },
      "WITH THE HITS | Esses sit with the pop hits | ",
      "Ess peaks sit -1.8 dB against the vocal body (pop hits: -2.0 dB), centred near 6.5 kHz, 1.50 per second." },
    { esses, [] (Scene& s) { s.prominenceP90Above = true; },
      "FIX | Your loudest esses stick out | De-ess the peaks about 4 dB around 6.5 kHz" },
    { esses, [] (Scene& s) { s.prominenceP90Above = true; s.prominenceP50InWindow = false; s.prominenceP50Db = 3; },
      "FIX | Esses 5 dB louder than the pop hits | De-ess about 5 dB around 6.5 kHz" },
    { esses, [] (Scene& s) { s.prominenceP50InWindow = false; s.prominenceP50Db = -9; },
      "FIX | Esses 7 dB softer than the pop hits | Ease off the de-esser about 7 dB - over-de-essed vocals lisp" },
    { esses, [] (Scene& s) { s.essesValid = false; s.essCount = 3; },
      "LISTENING | Heard 3 esses, needs 10 | Sing a line with some S sounds" },
};
// clang-format on

void expectEveryCase()
{
    // Kept out of the test bodies so that both locales go through exactly the same comparisons.
    for (const auto& [tab, alter, says, detail, specificPromo] : cases)
    {
        // Adds the expected text to a failure, since the line number is the same for every row.
        SCOPED_TRACE (says);
        // Builds a new scene for each row, so nothing an earlier alteration did can carry over.
        const auto advice = test::adviceAfter (alter, tab);

        EXPECT_EQ ((stateLabel (advice.state) + (" | " + advice.headline + " | " + advice.action)).toStdString(), says);
        // A line that is present but not specific is compared as empty.
        EXPECT_EQ (advice.promoSpecific ? advice.promoLine.toStdString() : "", specificPromo);

        if (detail != nullptr)
        {
            EXPECT_EQ (advice.detail.toStdString(), detail);
        }
    }
}

// Catches a number that was never measured wherever it could surface, in a sentence or on the
// gauge.
void expectOnlyFiniteNumbers (const TabAdvice& advice)
{
    for (const auto& text : { advice.headline, advice.subhead, advice.action, advice.detail, advice.valueText })
        for (const auto* trace : { "nan", "inf" })
            EXPECT_FALSE (text.containsWholeWordIgnoreCase (trace)) << text;

    // Checked even when there is no gauge, so these fields need finite values in listening advice
    // too.
    for (const auto number :
         { advice.gaugeMin, advice.gaugeMax, advice.value, advice.bandLo, advice.bandHi, advice.marker })
        EXPECT_TRUE (std::isfinite (number)) << advice.headline;
}

/** Fills with junk whatever the flags say was not measured. */
void spoilTheUnmeasured (Scene& s, float junk)
{
    // Pairs whether a value was measured with the address of that value in the scene. The flags
    // are read here, once, so the scene must have its final flags before the call. Two level
    // figures hang on a pair of flags: the vocal against the beat counts as measured only if both
    // levelValid and vsBeatValid are set.
    const std::pair<bool, float*> fields[] {
        { s.toneValid, &s.toneScore },
        { s.crestValid, &s.crestDb },
        { s.levelValid && s.vsBeatValid, &s.vocalVsBeatDb },
        { s.levelValid && s.movementValid, &s.movementDb },
        { s.maskingValid, &s.bandReferenceDb },
        { s.maskingValid, &s.bandRelDb[5] },
        { s.recordingValid, &s.recordingScore },
        { s.widthValid, &s.widthBands[0].sideToMidDb },
        { s.spaceValid, &s.wet100MedianDb },
        { s.essesValid, &s.prominenceP50Db },
        { s.essesValid, &s.essRatePerSecond },
    };

    for (const auto& [measured, field] : fields)
        if (! measured)
            *field = junk;
}
} // namespace

TEST (AdviceWording, NamesEachSituation)
{
    expectEveryCase();
}

TEST (AdviceWording, ReadsTheSameUnderADecimalCommaLocale)
{
    // Has to live until the end of the test, so that everything below runs under the foreign
    // locale.
    const test::ForeignLocale turkish;
    // The C library and the C++ streams keep separate locales, and either could format a number.
    // Both are asserted first, because the test would prove nothing if the decimal point were
    // still a dot.
    ASSERT_STREQ (std::localeconv()->decimal_point, ",");
    ASSERT_EQ (std::use_facet<std::numpunct<char>> (std::locale()).decimal_point(), ',');

    expectEveryCase();

    Lane lane;
    lane.key = "genre:indie";
    lane.display = "Indie";
    EXPECT_EQ (laneLabelFor (&lane).toStdString(), "indie hits");
}

TEST (AdviceWording, NeverShowsNanOrInfinity)
{
    // Each entry removes a different support: nothing at all, the hits' metrics, the beat
    // comparison, the masking, or the whole verdict. The last cast clears the verdict's fields but
    // keeps the references.
    const test::Alteration gaps[] {
        asItIs,
        [] (Scene& s) { s.hits.metrics = {}; },
        [] (Scene& s) { s.vsBeatValid = false; },
        [] (Scene& s) { s.maskingValid = false; },
        [] (Scene& s) { static_cast<LaneVerdict&> (s) = {}; },
    };

    // NaN and minus infinity are both tried, because they behave differently: every ordered
    // comparison with NaN is false, while minus infinity passes as a very low value.
    for (const auto junk : { std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity() })
        for (const auto& situation : cases)
            for (const auto leaveGap : gaps)
            {
                Scene scene;
                // The order matters. The gap comes after the situation so that it can take back
                // flags the situation set, and the junk comes last because it goes by the flags
                // that remain.
                situation.alter (scene);
                leaveGap (scene);
                spoilTheUnmeasured (scene, junk);
                // The wording is not compared here, since a gap may rightly lead to different
                // advice than the row expects.
                expectOnlyFiniteNumbers (scene.advise (situation.tab));
            }
}

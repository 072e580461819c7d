/*
 * Checks the numbers behind the advice: the gauge with its band and markers, the short subhead,
 * and the label of the lane. Most tests alter a Scene that starts out with the hits, ask for one
 * tab's advice and compare the result with a table. The subhead is derived from the gauge's value,
 * band and marker, so the gauge tests and the subhead tests depend on the same figures. The exact
 * sentences are left to the wording tests.
 */
#include "grading/advice/Scene.h"
#include "grading/advice/Subhead.h"

namespace
{
using test::Scene;
using enum TabId;

// Fills the alteration's place in a table row when the scene should stay as it was built.
void unaltered (Scene&) {}
} // namespace

TEST (Advice, ListensWithoutAMeasurementOrReferences)
{
    // Read through tabs::index, so the rows must stay in the order of the tabs.
    const std::pair<const char*, const char*> expected[tabs::count] {
        { "Listening to the tone", "auralyx-tone-lumbra" },
        { "Listening to the dynamics", "auralyx-dynamics-stovik" },
        { "Listening to the level", "auralyx-level-halvenn" },
        { "Listening to the recording", "auralyx-recording-halvenn" },
        { "Listening to the stereo image", "auralyx-width-stovik" },
        { "Listening for phrase endings", "auralyx-space-stovik" },
        { "Listening for esses", "auralyx-esses-lumbra" },
    };

    // Two ways to have nothing to say: an empty verdict with full references, and a full verdict
    // with empty references. The cast resets just the verdict part of the scene and leaves its
    // hits alone.
    for (const auto tab : tabs::all)
        for (const auto& advice : { test::adviceAfter ([] (Scene& s) { static_cast<LaneVerdict&> (s) = {}; }, tab),
                                    Advice::forTab (tab, Scene(), {}, "hits", true, nullptr) })
        {
            const auto [headline, promoKey] = expected[tabs::index (tab)];
            EXPECT_EQ (advice.state, TabAdvice::State::Listening);
            EXPECT_EQ (advice.headline, headline);
            EXPECT_EQ (advice.subhead, headline);
            EXPECT_EQ (advice.detail, "Needs a few seconds of singing to measure.");
            EXPECT_EQ (advice.promoKey, promoKey);
            EXPECT_FALSE (advice.hasGauge);
        }

    // A value outside the enum must fall back to listening, with no promo key.
    const auto ofNoTab = Scene().advise (static_cast<TabId> (-1));
    EXPECT_EQ (ofNoTab.state, TabAdvice::State::Listening);
    EXPECT_EQ (ofNoTab.promoKey, "");
}

TEST (Advice, GaugesShowTheTakeAgainstTheHits)
{
    struct Case
    {
        // For the level tab with the presence masked, the hits' -1 +/- 2 dB is moved by the band
        // reference of 4 dB. That gives a band from 1 to 5 and a marker at 3, with the vocal at
        // -2.
        TabId tab;
        // Can change the band too: a tolerance of 2 widens the crest's 15 +/- 1 to 13 and 17. A
        // very narrow spread still gets half a decibel each way, so a tail of -12 +/- 0.1 shows
        // -12.5 to -11.5.
        test::Alteration alter;
        // The value's text, a space and the gauge's label. A tone score of 85.9 reads 85, so
        // scores are cut and not rounded.
        const char* reads;
        // Stereo width is shown in percent: with p as the side-to-mid power ratio, the figures
        // follow sqrt (2p / (1 + p)). At -10 dB p is 0.1, which gives 42.64%.
        std::vector<float> gauge; ///< both ends, the value, the band and the marker; empty for no gauge
    };

    // clang-format off
    const Case cases[] {
        { tone, unaltered, "85 tone score", { 0, 100, 85.9f, 80, 100, 95 } },
        { dynamics, unaltered, "15.8 dB peaks over the body", { 8, 24, 15.8f, 14, 16, 16 } },
        { dynamics, [] (Scene& s) { s.tolerance = 2; }, "15.8 dB peaks over the body", { 8, 24, 15.8f, 13, 17, 16 } },
        { dynamics, [] (Scene& s) { s.forgetMetric (metricKeys::crest); }, "15.8 dB peaks over the body", {} },
        { level, unaltered, "+1.2 dB vocal vs beat", { -12, 12, 1.2f, 0, 2, -2 } },
        { level, [] (Scene& s) { s.maskPresence (true); }, "-2.0 dB vocal vs beat at 2.3 kHz", { -8, 11, -2, 1, 5, 3 } },
        { level, [] (Scene& s) { s.vsBeatValid = false; }, "6.2 dB level movement", { 0, 16, 6.2f, 5, 7, 6 } },
        { recording, unaltered, "100 recording score", { 0, 100, 100, 80, 100, 99 } },
        { recording, [] (Scene& s) { s.popCount = 1; }, "1 pop in this take", {} },
        { recording, [] (Scene& s) { s.popCount = 3; }, "3 pops in this take", {} },
        { width, unaltered, "43% stereo width", { 0, 100, 42.64f, 34.45f, 52.31f, 42.64f } },
        { width, [] (Scene& s) { s.forgetMetric (metricKeys::sideToMid); }, "43% stereo width", {} },
        { space, [] (Scene& s) { s.hits.setMetric (metricKeys::tail100, -12, 0.1f); },
          "-12.5 dB tail 100 ms after a phrase", { -30, 0, -12.5f, -12.5f, -11.5f, -12 } },
        { esses, unaltered, "-1.8 dB esses over the body", { -10, 10, -1.8f, -3, -1, -2 } },
        { esses, [] (Scene& s) { s.prominenceP90Above = true; }, "+7.0 dB loudest esses over the body", { -10, 16, 7, 2, 4, 3 } },
    };
    // clang-format on

    for (const auto& [tab, alter, reads, gauge] : cases)
    {
        const auto a = test::adviceAfter (alter, tab);
        // Without a gauge an empty list is compared, so a row with {} also fails if a gauge
        // appears after all.
        const auto shown = a.hasGauge ? std::vector { a.gaugeMin, a.gaugeMax, a.value, a.bandLo, a.bandHi, a.marker }
                                      : std::vector<float> {};

        EXPECT_EQ (a.valueText + " " + a.gaugeLabel, reads);
        EXPECT_THAT (shown, testing::Pointwise (testing::FloatNear (0.01f), gauge)) << reads;
    }
}

TEST (Advice, PlacesTheArtistOnTheScaleOfTheGauge)
{
    HitStrands::Artist artist;
    artist.name = "Somebody";
    // Only these three metrics are given to the artist. Space has a gauge but no tail figure here,
    // so it must show no artist marker.
    artist.metrics[metricKeys::crest].median = 14.0f;
    artist.metrics[metricKeys::sideToMid].median = -20.0f;
    artist.metrics[metricKeys::relativeMasking[5]].median = -1.5f;

    // The artist goes through the same conversion as the take: -20 dB of side becomes 14.07%, and
    // -1.5 dB of masking plus the band reference of 4 becomes 2.5. When the hits' crest is
    // forgotten there is no gauge, and so no place for a marker.
    const std::tuple<TabId, test::Alteration, std::optional<float>> cases[] {
        { dynamics, unaltered, 14.0f },
        { width, unaltered, 14.07f },
        { level, [] (Scene& s) { s.maskPresence (false); }, 2.5f },
        { dynamics, [] (Scene& s) { s.forgetMetric (metricKeys::crest); }, std::nullopt },
        { space, unaltered, std::nullopt },
        { tone, unaltered, std::nullopt },
    };

    for (const auto& [tab, alter, marker] : cases)
    {
        SCOPED_TRACE (tabs::title (tab));
        const auto advice = test::adviceAfter (alter, tab, &artist);

        EXPECT_EQ (advice.hasArtistMarker, marker.has_value());
        EXPECT_EQ (advice.artistName, marker ? "Somebody" : "");
        // Also requires that an absent marker is left at 0.
        EXPECT_NEAR (advice.artistMarker, marker.value_or (0.0f), 0.01f);
    }
}

TEST (Advice, SubheadSaysWhereAmongTheHitsTheTakeSits)
{
    // The side is told by distance from the marker, not by leaving the band. A crest of 14.5 is
    // inside 14 to 16, but more than two fifths of the way down from the marker at 16, since 16 -
    // 0.4 * 2 = 15.2. Without a usable gauge, or outside the window, the headline is repeated.
    const std::tuple<TabId, test::Alteration, const char*> cases[] {
        { tone, unaltered, "Every band inside the pop hits' range" },
        { dynamics, [] (Scene& s) { s.crestDb = 14.5f; }, "More compressed than most pop hits" },
        { dynamics, [] (Scene& s) { s.crestInWindow = false; }, "Under-compressed: peaks jump out" },
        { level, unaltered, "A little louder in the beat than most pop hits" },
        { level, [] (Scene& s) { s.vsBeatValid = false; }, "Moves like a typical pop hit" },
        { recording, unaltered, "Clean recording" },
        { space, [] (Scene& s) { s.forgetMetric (metricKeys::tail100); }, "Space sits with the pop hits" },
        { esses, unaltered, "Esses like a typical pop hit" },
    };

    for (const auto& [tab, alter, subhead] : cases)
        EXPECT_EQ (test::adviceAfter (alter, tab).subhead, subhead);
}

TEST (Advice, TypicalReachesTwoFifthsOfTheWayToEitherEdge)
{
    const auto subheadAt = [] (float value, float bandLo, float bandHi)
    {
        // Starts from real advice and replaces just these four numbers, so that the gauge's other
        // fields stay consistent.
        auto advice = Scene().advise (width);
        advice.marker = 40.0f;
        advice.value = value;
        advice.bandLo = bandLo;
        advice.bandHi = bandHi;
        return subheadFor (width, advice, "hits");
    };

    // With the marker at 40, the lower reach is 0.4 * 10 = 4 and the upper 0.4 * 20 = 8. The
    // limits themselves, 36 and 48, already count as off to the side.
    EXPECT_EQ (subheadAt (36, 30, 60), "On the narrow side of the hits");
    EXPECT_EQ (subheadAt (37, 30, 60), "As wide as a typical hit");
    EXPECT_EQ (subheadAt (47, 30, 60), "As wide as a typical hit");
    EXPECT_EQ (subheadAt (48, 30, 60), "On the wide side of the hits");
    // A band without any width gives no scale to measure by, so the take passes as typical.
    EXPECT_EQ (subheadAt (48, 40, 40), "As wide as a typical hit");
}

TEST (Advice, LabelsOnlyGenreLanesByName)
{
    std::vector<juce::String> labels;

    for (const auto& lane : LaneSet::loadShipLanes().lanes)
        labels.push_back (laneLabelFor (&lane));

    // Pins the order of the bundled lanes as well as their names. A lane that gets no genre name
    // is plain "hits", and so is a null lane.
    EXPECT_THAT (labels, testing::ElementsAre ("hits", "pop hits", "hip-hop hits", "R&B hits", "country hits",
                                               "Latin hits", "rock hits", "electronic hits", "hits", "hits", "hits",
                                               "alternative hits", "christian/gospel hits", "hits", "hits", "hits"));
    EXPECT_EQ (laneLabelFor (nullptr), "hits");
}

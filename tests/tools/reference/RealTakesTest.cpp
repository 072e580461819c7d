/*
 * Measures recorded takes with the full analysis engine and compares the figures with those in
 * expected.json. The comparison goes both ways: each expected figure has to be met within a
 * tolerance that depends on its kind, and a figure that was measured but is not expected counts as
 * an error. Without the folder of takes the tests are skipped.
 */
#include "grading/Statistics.h"
#include "measure/SongFigures.h"
#include "playback/Analyse.h"
#include "playback/AudioFiles.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

// The takes come with the figures that an independent implementation measures in them.
namespace
{
using Figures = std::map<std::string, float>;

Figures measure (const juce::File& vocal, const juce::File& beat)
{
    playback::Take take;
    const auto loaded = playback::loadTake (vocal, beat, take);
    EXPECT_TRUE (loaded.wasOk()) << loaded.getErrorMessage();

    const auto engine = std::make_unique<AnalysisEngine>();
    playback::analyse (*engine, take);

    const auto verdict = measurementsOf (*engine);
    auto figures = songFigures (*engine);
    figures.insert ({ { "peakDb", verdict.peakDb },
                      { "signalDb", verdict.signalDb },
                      { "clipPercent", verdict.clipPercent },
                      { "proximityRatio", verdict.proximityRatio },
                      { "limitedBandwidth", verdict.limitedBandwidth ? 1.0f : 0.0f },
                      { "endingCount", (float) verdict.endingCount },
                      { "essCount", (float) verdict.essCount } });

    // NaN marks a figure that could not be measured. Such entries go, so that being in the map
    // means being valid, which the check for unexpected figures relies on.
    std::erase_if (figures, [] (const auto& figure) { return std::isnan (figure.second); });
    return figures;
}

// Tone bands are compared from 50 Hz to 16 kHz only; all other figures are compared regardless.
// The text after the first dot is the frequency, so "contour.31.5" gives 31.5 and is left out.
bool isCompared (const juce::String& key)
{
    const auto isToneBand = key.startsWith ("contour.") || key.startsWith ("third.") || key.startsWith ("region.");
    const auto hz = key.fromFirstOccurrenceOf (".", false, false).getFloatValue();
    return ! isToneBand || (hz >= 50.0f && hz <= 16000.0f);
}

// The endings are tried before the prefixes, so a figure of "space." that ends in "_ms" gets the
// relative tolerance, not 0.5. Relative means 3 percent: 200 may be off by 6, and an expected 0
// has to be met exactly. A tolerance of 0.01 makes a flag of 0 or 1 match exactly in effect.
double toleranceFor (const juce::String& key, double expected)
{
    for (const auto* ending : { "seconds", "Count", "_per_s", "_ms", "_hz" })
        if (key.endsWith (ending))
            return 0.03 * expected;

    for (const auto* ending : { "corr_median", "Ratio", "Percent", "Bandwidth" })
        if (key.endsWith (ending))
            return 0.01;

    return key.startsWith ("space.") || key.startsWith ("esses.") ? 0.5 : 0.15;
}

// The skip and the assertions return from this function only, so a test should do nothing after
// calling it.
void expectAgreement (const char* vocalName, const char* beatName)
{
    const auto folder = test::takesFolder();

    if (! folder.isDirectory())
        GTEST_SKIP() << "The real takes are not in " << folder.getFullPathName();

    const auto expected = juce::JSON::parse (folder.getChildFile ("expected.json"))[vocalName];
    ASSERT_TRUE (expected.isObject());

    const auto measured =
        measure (folder.getChildFile (vocalName), beatName != nullptr ? folder.getChildFile (beatName) : juce::File());

    for (const auto& [name, value] : expected.getDynamicObject()->getProperties())
    {
        const auto key = name.toString();
        const auto found = measured.find (key.toStdString());

        if (isCompared (key))
        {
            // A figure that is not in the map is compared as notMeasured, because the end iterator
            // must not be read.
            EXPECT_NEAR (found != measured.end() ? found->second : statistics::notMeasured, (double) value,
                         toleranceFor (key, value))
                << key;
        }
    }

    for (const auto& [key, value] : measured)
        EXPECT_TRUE (! isCompared (key) || expected.hasProperty (key.c_str())) << key << " should not be valid";
}
} // namespace

TEST (RealTakes, AMixedVocalOverItsBeatMeasuresAsExpected)
{
    expectAgreement ("mixed-vocal.flac", "mixed-beat.flac");
}

TEST (RealTakes, ADryMonoVocalMeasuresAsExpected)
{
    expectAgreement ("dry-vocal.flac", nullptr);
}

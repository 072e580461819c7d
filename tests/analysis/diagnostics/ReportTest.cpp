/*
 * Pins down the wording of the diagnostic lines and when they are logged. The Report tests hand
 * fixed numbers to describeSetup and describeAudio and compare the text; the Reporter tests call
 * tick repeatedly and check which calls produce a line or ask for a snapshot. The texts are
 * matched literally, so a change of wording or of the version number has to be made here as well.
 */
#include "analysis/diagnostics/Reporter.h"
#include "grading/LaneVerdict.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace
{
const diag::HostSetup stereoSetup { "VST3", "Some Host", 44100.0, 512, false, 2, 2, 2 };

std::string summary (const BlockStatistics::Totals& totals, diag::BusChannels bus, const LaneVerdict* verdict = nullptr)
{
    return diag::describeAudio (totals, bus, verdict, 0).toStdString();
}
} // namespace

TEST (Report, NamesTheBuildTheHostAndTheBuses)
{
    const auto line = diag::describeSetup ({ "AU", "Some Host", 48000.0, 256, true, 1, 1, 0 });

    // The backslash in the pattern breaks up a trigraph: two question marks before a closing
    // bracket could be read as another character.
    EXPECT_TRUE (line.matchesWildcard ("1.0.3 (built ??? * 20?? ??:?\?) AU *", false)) << line;
    EXPECT_THAT (line.toStdString(), EndsWith (" AU in Some Host | 48000 Hz, max block 256, offline"
                                               " | main in 1 ch, out 1 ch, sidechain off"));
}

TEST (Report, SaysWhyNoBeatIsHeard)
{
    // The totals are the blocks, those with a sidechain, those with an exact copy, the smallest
    // and largest block, and the vocal and sidechain peaks. A peak of 0.5 is 20 log10 (0.5) = -6.0
    // dB.
    EXPECT_EQ (summary ({ 9, 0, 0, 512, 512, 0.5f, 0.0f }, std::nullopt),
               "9 blocks of 512 samples | vocal peak -6.0 dBFS"
               " | sidechain none: nothing arrives (the host hasn't connected it)");
    // 2.0e-6 would be -114 dB, but the text stops at -100. The peak of 1.0e-6 is low enough to be
    // called silent, as the vocal is in the next case.
    EXPECT_EQ (summary ({ 9, 9, 0, 256, 512, 2.0e-6f, 1.0e-6f }, 2),
               "9 blocks of 256-512 samples | vocal peak -100.0 dBFS"
               " | sidechain 2 ch, connected but silent (no beat routed to it)");
    // Without a verdict, an audible sidechain is reported as still being decided on.
    EXPECT_EQ (summary ({ 9, 9, 0, 64, 64, 1.0e-6f, 1.0f }, 1),
               "9 blocks of 64 samples | vocal peak silent | sidechain 1 ch, peak 0.0 dBFS: deciding");
}

TEST (Report, TellsWhatTheAnalysisMadeOfIt)
{
    LaneVerdict verdict;
    verdict.seconds = 12.3f;
    verdict.levelValid = true;
    verdict.sidechainState = SidechainState::vocalCopy;
    verdict.sidechainCorrelation = 0.996f;
    EXPECT_THAT (summary ({ 9, 8, 7, 512, 512, 0.5f, 0.5f }, 2, &verdict),
                 EndsWith (": THE VOCAL ITSELF (loudness r 1.00) - ignored, no beat, an exact copy in 7 of 8 blocks"
                           " | beat heard: no, vocal vs beat not measured yet (12.3 s heard)"));

    verdict.sidechainState = SidechainState::beat;
    verdict.sidechainCorrelation = -0.25f;
    verdict.beatPresent = verdict.vsBeatValid = verdict.widthBands[0].measured = true;
    verdict.vocalVsBeatDb = -2.04f;

    // The limit for mono applies before rounding: -34.6 reads as 35 but isn't mono yet, while
    // -35.0 is. The tie at -34.5 has to read 34.
    for (const auto& [sideToMidDb, words] :
         { std::pair (-35.0f, "L = R (mono)"), { -34.6f, "side 35 dB under mid" }, { -34.5f, "side 34 dB under mid" } })
    {
        verdict.widthBands[0].sideToMidDb = sideToMidDb;
        EXPECT_THAT (summary ({ 9, 9, 0, 512, 512, 0.5f, 0.5f }, 2, &verdict),
                     EndsWith (": a beat (loudness r -0.25) | beat heard: yes, vocal vs beat -2.0 dB (12.3 s heard)"
                               " | stereo: "
                               + std::string (words)));
    }
}

TEST (Reporter, LogsTheSetupFirstAndThenOnlyWhenItChanges)
{
    diag::Reporter reporter;
    BlockStatistics statistics;
    auto setup = stereoSetup;

    EXPECT_TRUE (reporter.tick (setup, statistics, nullptr, 0).setupLine.startsWith ("session 1.0.3"));
    EXPECT_TRUE (reporter.tick (setup, statistics, nullptr, 0).setupLine.isEmpty());
    setup.blockSize = 64;
    EXPECT_TRUE (reporter.tick (setup, statistics, nullptr, 0).setupLine.contains ("max block 64"));
}

TEST (Reporter, SummarisesEveryTenthTickAndMentionsSilenceAndDropsOnce)
{
    diag::Reporter reporter;
    BlockStatistics statistics;
    std::vector<int> snapshotTicks, summaryTicks;
    std::vector<std::string> summaries;
    int tick = 0;

    // Five phases of ten ticks: sound, no blocks at all, silence, silence again, and sound. The
    // empty braces are an optional without a value, unlike the 0.0f after them, which is a block
    // with a silent sample.
    for (const std::optional<float> sample : { std::optional (0.5f), {}, { 0.0f }, { 0.0f }, { 0.5f } })
    {
        for (int i = 0; i < 10; ++i)
        {
            if (const float* channel = sample ? &*sample : nullptr)
                statistics.add ({ { &channel, 1 }, {}, 1 }, 0);

            ++tick;
            // The dropped count is a running total that rises from 2 to 7 in the fourth phase.
            const auto actions = reporter.tick (stereoSetup, statistics, nullptr, tick < 35 ? 2 : 7);

            if (actions.wantsSnapshot)
                snapshotTicks.push_back (tick);

            if (actions.summaryLine.isNotEmpty())
            {
                summaryTicks.push_back (tick);
                summaries.push_back (actions.summaryLine.toStdString());
            }
        }
    }

    // Tick 17 is missing because no blocks arrived in that phase; silent blocks do get their
    // snapshot.
    EXPECT_THAT (snapshotTicks, ElementsAre (7, 27, 37, 47));
    // Tick 20 has nothing to sum up, and tick 40 would only repeat the silence reported at 30.
    EXPECT_THAT (summaryTicks, ElementsAre (10, 30, 50));
    // The summary at 30 leaves out the drops, since the total is still 2. The one at 50 names the
    // 7 - 2 = 5 new ones.
    EXPECT_THAT (summaries, ElementsAre (EndsWith (" | DROPPED 2 audio chunks (the analysis fell behind)"),
                                         EndsWith ("connected it)"), HasSubstr ("DROPPED 5 ")));
    // This holds at tick 50 too, so the ten silent blocks up to tick 40 were cleared although no
    // line was logged for them.
    EXPECT_THAT (summaries, testing::Each (testing::StartsWith ("10 blocks of 1 samples")));
}

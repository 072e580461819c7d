#include "analysis/LaneAudioProcessor.h"
#include "Figure.h"
#include "playback/TakePlayer.h"
#include "support/signals/Song.h"

#include <list>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
/** Sixteen tracks played from one audio thread at the pace of a sound card, each graded as if its window were open. */
double countDroppedChunks()
{
    struct Track
    {
        explicit Track (const playback::Take& take) : player (processor, take) { processor.setEditorOpen (true); }

        LaneAudioProcessor processor;
        playback::TakePlayer player;
    };

    constexpr size_t numTracks = 16;
    const auto take = signals::song (30.0);
    std::list<Track> tracks;

    while (tracks.size() < numTracks)
        tracks.emplace_back (take);

    const std::chrono::duration<double> blockTime (playback::TakePlayer::blockSize / take.sampleRate);
    const auto start = std::chrono::steady_clock::now();

    for (int block = 0; tracks.front().player.samplesLeft() > 0; ++block)
    {
        std::this_thread::sleep_until (start + block * blockTime);

        for (auto& track : tracks)
            track.player.playBlock();
    }

    auto dropped = 0;

    for (const auto& track : tracks)
        dropped += track.processor.droppedChunks();

    return dropped;
}

const bench::Figure dropped16 { "dropped-16", 0.0, countDroppedChunks };

#if defined(__GLIBC__)
double heapInUseMb()
{
    const auto heap = mallinfo2();
    return (double) (heap.uordblks + heap.hblkhd) / 1.0e6;
}

/** The most heap that one instance holds during an hour's bounce; infinite if it is still growing long after the
    two-minute window has filled. */
double measureMemory()
{
    constexpr int takeSeconds = 30, settledSeconds = 5 * 60, totalSeconds = 60 * 60;
    constexpr double flatWithinMb = 0.25;

    const auto take = signals::song (takeSeconds);
    const auto baselineMb = heapInUseMb();
    const auto processor = std::make_unique<LaneAudioProcessor>();
    auto peakMb = 0.0, settledMb = 0.0;

    for (int seconds = takeSeconds; seconds <= totalSeconds; seconds += takeSeconds)
    {
        playback::bounce (*processor, take);
        processor->finishAnalysis();
        peakMb = std::max (peakMb, heapInUseMb() - baselineMb);

        if (seconds == settledSeconds)
            settledMb = peakMb;
    }

    std::printf ("One instance: %.2f MB after five minutes, %.2f MB after an hour\n", settledMb, peakMb);
    return peakMb - settledMb <= flatWithinMb ? peakMb : std::numeric_limits<double>::infinity();
}

const bench::Figure memory { "memory-mb", 16.0, measureMemory };
#endif
} // namespace

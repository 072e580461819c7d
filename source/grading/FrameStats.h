#pragma once

#include "reference/Bands.h"

#include <array>
#include <cstdint>

/** What the sidechain input carries, judged by how closely its loudness follows the vocal's. */
enum class SidechainState : std::uint8_t
{
    none,
    deciding,
    beat,
    vocalCopy
};

/** One spectrum of about 90 ms of the mono mix. Powers are sums of unscaled FFT bin powers. */
struct SpectrumSlice
{
    static constexpr int numOctaves = bands::numRegions;
    static constexpr int numThirds = bands::numThirds;

    /** Band i of octavePower runs from edge i to edge i + 1. */
    static constexpr auto octaveEdgesHz = bands::regionEdgesHz;

    /** The entries of meanMagnitude. */
    enum MagnitudeBand
    {
        bass,      // 40 to 120 Hz
        lowMid,    // 200 to 500 Hz
        mid,       // 500 to 3000 Hz
        air,       // 10 to 20 kHz
        sibilance, // 5 to 8 kHz
        rumble,    // 30 to 80 Hz
        numMagnitudeBands
    };

    float rms = 0.0f;      // of the samples before the window
    float flatness = 0.0f; // 100 Hz to 8 kHz: near 0 for a tone, higher for noise
    float position = 0.0f; // samples of the frame that had arrived when the spectrum was taken
    std::array<float, numOctaves> octavePower {};
    std::array<float, numThirds> thirdPower {};
    std::array<float, numMagnitudeBands> meanMagnitude {};

    bool operator== (const SpectrumSlice&) const = default;
};

/** One spectrum of about 12 ms of the mono mix, reduced to what tells an ess from a vowel. */
struct EssSlice
{
    float essDb = -120.0f;   // 4.5 to 9.5 kHz
    float bodyDb = -120.0f;  // 400 Hz to 2.5 kHz
    float totalDb = -120.0f; // every bin
    float centroidHz = 0.0f; // of 3 to 12 kHz; 0 when nothing is there

    bool operator== (const EssSlice&) const = default;
};

/** Everything measured about 100 ms of audio: the input of all grading.

    A flat value that owns no memory. Each list has a fixed capacity and a count, and keeps its defaults beyond the
    count. A block or spectrum belongs to the frame in which it ends. "Left" and "right" are the first two channels of
    the vocal (both the same channel when it is mono), and the "mono mix" is the mean of all its channels.
*/
struct FrameStats
{
    static constexpr double seconds = 0.1;
    static constexpr float silenceDb = -96.0f;       // rmsDb and peakDb of digital silence
    static constexpr float blockSilenceDb = -120.0f; // the same in the lists of block levels

    static constexpr int numHistogramBins = 801;
    static constexpr float histogramFloorDb = -80.0f;
    static constexpr float histogramStepDb = 0.1f;

    static constexpr int maxSubBlocks = 24;
    static constexpr int maxTenMsBlocks = 12;
    static constexpr int maxFiftyMsBlocks = 3;
    static constexpr int maxSpectra = 4;
    static constexpr int maxEssSlices = 32;

    /** Band i of bandVocalPower and bandBeatPower runs from edge i to edge i + 1. */
    static constexpr int numBands = bands::numMaskingOctaves;
    static constexpr auto bandEdgesHz = bands::maskingEdgesHz;

    /** Mains frequencies and their second harmonics, in the order of humRatio. */
    static constexpr int numHumFrequencies = 4;
    static constexpr std::array<double, numHumFrequencies> humHz { 50, 60, 100, 120 };

    std::int32_t generation = 0; // frames from before a reset carry an older one
    std::int32_t frameIndex = 0; // place on the timeline, written when the history accepts the frame
    bool playing = true;         // the transport ran during some of the frame
    std::uint32_t sequence = 0;  // counts up within a generation, so a gap means lost frames

    float rmsDb = silenceDb;  // left channel
    float peakDb = silenceDb; // left channel
    float vocalKPower = 0.0f; // mean square of the K-weighted mono mix
    float beatKPower = -1.0f; // the same for the sidechain; negative unless it carries a beat
    SidechainState sidechainState = SidechainState::none;
    float sidechainCorrelation = 0.0f;

    // The 16-bit counters stop at their largest value.
    std::uint16_t sampleCount = 0;
    std::array<std::uint16_t, numHistogramBins> levelHistogram {}; // left channel; the last bin is 0 dBFS and up
    float maxAbs = 0.0f;                                           // over all channels
    std::uint16_t clipRunSamples = 0;                              // samples in flat runs at maxAbs

    // Sums of sample products: full band, below 300 Hz, 300 Hz to 3 kHz, above 3 kHz.
    float sumLL = 0.0f, sumLLLow = 0.0f, sumLLMid = 0.0f, sumLLHigh = 0.0f;
    float sumRR = 0.0f, sumRRLow = 0.0f, sumRRMid = 0.0f, sumRRHigh = 0.0f;
    float sumLR = 0.0f, sumLRLow = 0.0f, sumLRMid = 0.0f, sumLRHigh = 0.0f;
    bool monoInput = false;

    // Levels of 5 ms sub-blocks.
    std::array<float, maxSubBlocks> subMonoDb {};
    std::uint8_t subBlockCount = 0;
    std::array<float, maxSubBlocks> subLeftDb {};
    std::array<float, maxSubBlocks> subLeftPeakDb {};
    std::array<float, maxSubBlocks> subLowDb {}; // mono mix, 15 to 100 Hz
    std::array<float, maxSubBlocks> subBoxDb {}; // mono mix, 150 to 400 Hz

    // Mean squares of the K-weighted vocal and beat by octave; measured only while the sidechain carries a beat.
    std::array<float, numBands> bandVocalPower {};
    std::array<float, numBands> bandBeatPower {};
    bool bandsValid = false;

    // The mono mix in longer blocks.
    std::array<float, maxTenMsBlocks> tenMsDb {};
    std::uint8_t tenMsCount = 0;
    std::array<float, maxFiftyMsBlocks> fiftyMsRms {};
    std::uint8_t fiftyMsCount = 0;

    std::array<SpectrumSlice, maxSpectra> spectra {};
    std::uint8_t spectrumCount = 0;

    // How far each of humHz stands above its neighbourhood, as a ratio of magnitudes; measured every two seconds.
    bool humValid = false;
    std::array<float, numHumFrequencies> humRatio {};

    std::array<EssSlice, maxEssSlices> essSlices {};
    std::uint8_t essCount = 0;

    bool operator== (const FrameStats&) const = default;
};

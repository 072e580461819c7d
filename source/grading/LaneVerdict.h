#pragma once

#include "grading/Finding.h"
#include "grading/FrameFormat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

/** Whether a measurement lies in the window of the hits. */
enum class Judgement : std::int8_t
{
    notJudged = -1,
    outside = 0,
    inside = 1
};

/** Where a band's vocal-to-beat balance lies against the window of the hits. */
enum class BandStatus : std::int8_t
{
    notJudged = -1,
    under = 0,
    inside = 1,
    above = 2
};

/** The stereo image in one frequency band. */
struct WidthBand
{
    /** Places in LaneVerdict::widthBands and bandInWindow. The bands meet at 300 Hz and 3 kHz. */
    enum Index : std::size_t
    {
        broadband,
        low,
        mid,
        high,
        count
    };

    /** The vocal is audibly off centre. */
    bool leans() const
    {
        constexpr float centredWithinDb = 1.5f;
        return std::abs (balanceDb) > centredWithinDb;
    }

    bool measured = false;
    int frames = 0;
    float correlation = 1.0f;   ///< median
    float sideToMidDb = -40.0f; ///< median
    float balanceDb = 0.0f;     ///< positive when the right channel is louder
};

/** Everything one grading pass found in the last two minutes, judged against one lane.

    A plain value: RollingStats::compute fills it, and nobody writes to it once it is published, so any thread may
    read it. While a tab's validity flag is false its other fields are not measurements. In arrays and series, NaN
    means "not measured". Levels are in dB or LUFS, and times in seconds unless the name ends in Ms.
*/
struct LaneVerdict
{
    /** A moment of the take that the user should listen to. */
    struct CoachEvent
    {
        enum class Kind : std::uint8_t
        {
            clipMarker,
            pop
        };

        Kind kind = Kind::clipMarker;
        double seconds = 0.0; ///< on the take's timeline
        float levelDb = 0.0f; ///< a pop's low band over the body of the vocal
    };

    /** The end of a phrase. Indices address spaceLevelSeries and may lie before its start. */
    struct SpaceEnding
    {
        int endIndex = 0;   ///< where the level has dropped 6 dB
        int startIndex = 0; ///< the last sub-block before the drop
        float phraseLevelDb = 0.0f;
        int nextIndex = 0; ///< onset of the next phrase, or the end of the series
        bool tailMeasured = false;
        float tailRelDb = 0.0f; ///< 100 ms after the drop, relative to the phrase
        bool tailInWindow = false;
        int absoluteIndex = 0; ///< identifies the ending from one verdict to the next
    };

    /** One sibilant. Indices address essSeries; it may start and peak before the series does. */
    struct EssEvent
    {
        int startIndex = 0;
        int endIndex = 0;
        int peakIndex = 0;
        float prominenceDb = 0.0f; ///< over the body of the vocal
        float levelDb = 0.0f;      ///< over the usual level of the ess band
        float centreHz = 0.0f;
        bool inWindow = false;
    };

    // The window
    float seconds = 0.0f;
    float activeSeconds = 0.0f;  ///< audio that counts towards the crest factor
    float activeFraction = 0.0f; ///< share of the window that counts as singing
    float peakDb = FrameStats::silenceDb;
    float vocalRmsDb = FrameStats::silenceDb;
    bool signalPresent = false;
    std::uint32_t missedFrames = 0;
    std::uint32_t framesAccepted = 0;
    double analysedSeconds = 0.0; ///< length of the take's timeline, long pauses included

    // DYNAMICS
    bool crestValid = false;
    float crestDb = 0.0f;
    bool recentCrestValid = false;
    float recentCrestDb = 0.0f; ///< over the last 30 s
    float dynamicsScore = 0.0f;
    bool crestInWindow = false;
    float crestPercentile = 50.0f;
    juce::String compressionStyle = "none"; ///< or "limited", "parallel", "heavy", "moderate", "light"
    float plrDb = 0.0f;                     ///< peak over integrated loudness
    float lraDb = 0.0f;                     ///< loudness range
    float shortTermSpreadDb = 0.0f;
    float levelSpreadDb = 0.0f;
    std::vector<Finding> dynamicsFindings;

    // LEVEL
    bool levelValid = false;
    float vocalLoudness = 0.0f;
    bool beatPresent = false;
    SidechainState sidechainState {};
    float sidechainCorrelation = 0.0f;
    bool vsBeatValid = false;
    float vocalVsBeatDb = 0.0f;
    bool vsBeatInWindow = false;
    bool movementValid = false;
    float movementP10Db = 0.0f; ///< of the one-second loudness
    float movementP90Db = 0.0f;
    float movementDb = 0.0f;
    bool movementWindowKnown = false;
    bool movementInWindow = false;

    // LEVEL: masking, in the octaves from 40-100 Hz to 6.4-12.8 kHz
    bool maskingValid = false;
    std::array<float, bands::numMaskingOctaves> bandRelDb {};       ///< vocal over beat
    std::array<float, bands::numMaskingOctaves> recentBandRelDb {}; ///< the same over the last 3 s of singing
    bool recentBandValid = false;
    float bandReferenceDb = 0.0f; ///< the typical bandRelDb of the bands that carry the voice
    std::array<BandStatus, bands::numMaskingOctaves> bandStatus {};
    float maskingDeficit = 0.0f;
    int worstBand = -1;
    bool maskingProblem = false;
    bool maskingMild = false;

    // TONE
    bool toneValid = false;
    float toneScore = 0.0f;
    std::array<float, bands::numRegions> regionRelDb {}; ///< deviation from the lane, from 20-80 Hz to 8-16 kHz
    std::array<Judgement, bands::numRegions> regionInWindow {};
    std::array<float, bands::numThirds> thirdRelDb {}; ///< the same in third octaves
    std::vector<Finding> toneFindings;

    // RECORDING
    bool recordingValid = false;
    float recordingScore = 100.0f;
    float snrDb = 60.0f;
    float signalDb = FrameStats::silenceDb;
    float noiseFloorDb = FrameStats::silenceDb;
    bool noiseMeasured = false;
    float clipPercent = 0.0f;
    bool humFound = false;
    int humHz = 0;
    bool roomMeasured = false;
    bool roomNotJudged = false; ///< a processed vocal may carry reverb on purpose
    int decayCount = 0;
    float decayP25Ms = 0.0f;
    float decayMedianMs = 0.0f;
    float proximityRatio = 0.0f;
    bool limitedBandwidth = false;
    int bandwidthPenalty = 0; ///< 10 when the top is missing, 15 when the bottom is too
    float averageLevelDb = FrameStats::silenceDb;
    std::vector<Finding> recordingFindings; ///< largest penalty first
    std::vector<CoachEvent> coachEvents;    ///< by time
    int popCount = 0;
    int clipMarkerCount = 0;

    // WIDTH; the series hold one value per frame of the last 30 s
    std::array<WidthBand, WidthBand::count> widthBands {};
    std::array<Judgement, WidthBand::count> bandInWindow {};
    bool widthValid = false;
    bool widthInWindow = false;
    bool mono = false;
    bool phaseProblem = false;
    std::vector<float> sideToMidSeries;
    std::vector<float> highSideToMidSeries;
    std::vector<float> balanceSeries;
    std::vector<float> widthLevelSeries;
    std::vector<int> widthFrameIndex;

    // SPACE; the series hold one value per 5 ms sub-block of the last 12 s
    bool spaceDecayValid = false;
    int phraseEndingCount = 0;
    int spaceDecayCount = 0;
    float spaceDecayP25Ms = 0.0f;
    float spaceDecayMedianMs = 0.0f;
    bool spaceValid = false;
    int endingCount = 0;         ///< endings whose 100 ms tail could be measured
    float wet100MedianDb = 0.0f; ///< the tail 100 ms after the drop, relative to the phrase
    float wet200MedianDb = 0.0f;
    float wet300MedianDb = 0.0f;
    float wet600MedianDb = 0.0f;
    bool wet200Valid = false;
    bool wet300Valid = false;
    bool wet600Valid = false;
    bool spaceInWindow = false;
    bool delayFound = false;
    int delayMs = 0;
    float delayStrength = 0.0f;
    std::vector<float> spaceLevelSeries;
    std::vector<float> spaceLeftSeries;
    std::vector<float> spaceLeftPeakSeries;
    std::vector<double> spaceTimes;
    double spaceSeriesStart = 0.0; ///< sub-blocks since the reset that precede the series
    double spaceSubBlockSeconds = FrameFormat::nominalSubBlockSeconds;
    float spaceMaxLevelDb = FrameStats::blockSilenceDb;
    std::vector<SpaceEnding> spaceEndings;
    bool exampleFound = false;
    int exampleIndex = 0; ///< absoluteIndex of the last ending with a measured tail
    float exampleLevelDb = 0.0f;
    std::array<float, 121> exampleDecayDb {}; ///< from 100 ms before its drop to 500 ms after, relative to the phrase

    // ESSES; the series hold one value per slice of the last 10 s, relative to the body of the vocal
    bool essesValid = false;
    int essCount = 0;
    float essActiveSeconds = 0.0f;
    float essRatePerSecond = 0.0f;
    float essLevelP50Db = 0.0f;
    float essLevelP90Db = 0.0f;
    float prominenceP50Db = 0.0f;
    float prominenceP90Db = 0.0f;
    float essCentreHz = 0.0f;
    bool prominenceP50InWindow = false;
    bool prominenceP90Above = false;
    std::vector<float> essSeries;
    std::vector<float> essTotalSeries;
    std::vector<double> essTimes;
    double essSeriesStart = 0.0; ///< slices since the reset that precede the series
    double essSubBlockSeconds = FrameFormat::nominalEssSliceSeconds;
    float essSliceSeconds = (float) FrameFormat::nominalEssSliceSeconds;
    std::vector<EssEvent> essEvents;

    // Scores, 0 to 100
    bool essesScored = false;
    bool spaceScored = false;
    bool widthScored = false;
    float essesScore = 0.0f;
    float spaceScore = 0.0f;
    float widthScore = 0.0f;
    bool overallValid = false;
    int displayScore = 0;
    float rawScore = 0.0f; ///< before calibration
    juce::String grade;

    // What it was judged with
    float tolerance = 1.0f; ///< sigmas
    bool rawMode = false;
};

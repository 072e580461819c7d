/*
 * Mixes the main input to mono and takes overlapping spectra of it, reduced to third-octave
 * powers. Windows that are too quiet, or that look like a burst of sibilance, are left out; the
 * others feed a slow average, a fast one and a plain total. After each accepted window a snapshot
 * is published, with the curves shifted to the level of the lane's median. The averages are kept
 * as powers and turned into dB only for output.
 */
#include "analysis/tone/LTASAnalyzer.h"

#include "analysis/dsp/Samples.h"

#include <cmath>

namespace
{
constexpr int fftSize = 8192, hop = 4096;
constexpr std::size_t mixLength = 512; // samples mixed to mono at a time
constexpr double fastSeconds = 0.35;
constexpr double gateDb = -55.0;
constexpr double powerFloor = 1.0e-10; // an empty band reads -100 dB

// Outside this range a vocal has too little energy, and the lanes too much spread, to align or compare the two.
constexpr float alignFromHz = 120.0f, alignToHz = 12000.0f;

constexpr double essCrossingsPerSample = 0.15;
constexpr float essFromHz = 5000.0f, essToHz = 10000.0f;
constexpr double essRiseDb = 12.0;

// Zero counts as negative here, and the signal needs at least two samples. A sine crosses twice a
// cycle, so at 44.1 kHz the limit of 0.15 corresponds to a tone of about 3.3 kHz.
double crossingsPerSample (std::span<const float> signal)
{
    int crossings = 0;

    for (std::size_t i = 1; i < signal.size(); ++i)
        crossings += (signal[i] > 0.0f) != (signal[i - 1] > 0.0f) ? 1 : 0;

    return crossings / static_cast<double> (signal.size() - 1);
}
} // namespace

void LTASAnalyzer::prepare (double sampleRate)
{
    const auto rate = samples::workableRate (sampleRate);

    spectrum.prepare (rate, fftSize, hop, SlidingSpectrum::Window::periodicHann);
    hopSeconds = hop / rate;
    // The bins below are built from these centres, and the two must stay in step for isAligned and
    // isEssBurst to test the right bands.
    centresHz = lane != nullptr ? lane->freqs_hz : bands::centresHz;

    for (std::size_t band = 0; band < numBands; ++band)
        bandBins[band] = spectrum.thirdOctaveAround (centresHz[band]);

    reset();
}

void LTASAnalyzer::reset() noexcept
{
    spectrum.reset();
    longTerm = fast = total = {};
    frames = 0;
    lastSignalMs = 0;
    published.write ({});
}

void LTASAnalyzer::setMode (int newMode) noexcept
{
    // Clamped at both ends because mode is used as an index into longTermSeconds.
    mode = std::min (static_cast<std::size_t> (std::max (0, newMode)), longTermSeconds.size() - 1);
}

void LTASAnalyzer::process (const juce::AudioBuffer<float>& main) noexcept
{
    if (spectrum.getSize() == 0 || main.getNumChannels() < 1)
        return;

    const juce::ScopedNoDenormals flushDenormals;
    const auto numSamples = static_cast<std::size_t> (main.getNumSamples());
    std::array<float, mixLength> storage;

    for (std::size_t start = 0; start < numSamples; start += storage.size())
    {
        // The last piece may be shorter: 1200 samples are mixed as 512, 512 and 176.
        const std::span mono (storage.data(), std::min (storage.size(), numSamples - start));
        samples::mixToMono (main, start, mono);
        spectrum.push (mono, [this] (std::size_t) { analyse(); });
    }
}

void LTASAnalyzer::analyse() noexcept
{
    if (juce::Decibels::gainToDecibels (samples::rms (spectrum.recent())) < gateDb)
        return;

    // Noted before the sibilance test, so a rejected burst still counts as signal.
    lastSignalMs = juce::Time::getMillisecondCounter();

    const auto powers = spectrum.transform();
    BandPowers current;

    for (std::size_t band = 0; band < numBands; ++band)
        current[band] = bandBins[band].sumIn (powers);

    if (isEssBurst (current))
        return;

    addToAverages (current);
    publishSnapshot();
}

bool LTASAnalyzer::isEssBurst (const BandPowers& current) const noexcept
{
    double now = 0.0, usual = 0.0;

    for (std::size_t band = 0; band < numBands; ++band)
    {
        if (centresHz[band] >= essFromHz && centresHz[band] <= essToHz)
        {
            now += current[band];
            usual += longTerm[band];
        }
    }

    // The first condition prevents a division by zero and lets the first spectrum through, as
    // there is no average yet to compare it with. A rise of 12 dB is about 16 times the usual
    // power. The crossing rate must agree, so a louder top end alone is not rejected.
    return usual > 0.0 && samples::powerDb (now / usual) > essRiseDb
           && crossingsPerSample (spectrum.recent()) > essCrossingsPerSample;
}

void LTASAnalyzer::addToAverages (const BandPowers& current) noexcept
{
    // The first spectrum is taken whole, or the curve would have to climb out of silence.
    const auto weightFor = [this] (double seconds)
    { return frames == 0 ? 1.0 : 1.0 - std::exp (-hopSeconds / seconds); };
    // At 44.1 kHz a hop lasts 0.093 seconds, which gives a weight of about 0.023 for 4 seconds and
    // 0.23 for the fast average. Windows left out do not advance the averages, so pauses do not
    // pull the curves down.
    const auto longTermWeight = weightFor (longTermSeconds[mode]);
    const auto fastWeight = weightFor (fastSeconds);

    for (std::size_t band = 0; band < numBands; ++band)
    {
        longTerm[band] += longTermWeight * (current[band] - longTerm[band]);
        fast[band] += fastWeight * (current[band] - fast[band]);
        total[band] += current[band];
    }

    ++frames;
}

bands::Curve LTASAnalyzer::wholeTakeDb() const noexcept
{
    bands::Curve levels;

    // Before the first accepted window the divisor is 1 and the totals are zero, so the bands read
    // the floor.
    for (std::size_t band = 0; band < numBands; ++band)
        levels[band] = samples::powerDb (total[band] / std::max (frames, 1), powerFloor);

    return levels;
}

bool LTASAnalyzer::isAligned (std::size_t band) const noexcept
{
    return lane != nullptr && centresHz[band] >= alignFromHz && centresHz[band] <= alignToHz;
}

// The mean distance from the curve to the lane's median over the aligned bands: distances of 4 and
// 8 dB give a shift of 6. Without a lane no band is aligned and the shift is 0.
float LTASAnalyzer::offsetToLane (const bands::Curve& longTermDb) const noexcept
{
    double sum = 0.0;
    int count = 0;

    for (std::size_t band = 0; band < numBands; ++band)
    {
        if (isAligned (band))
        {
            sum += lane->median_db[band] - longTermDb[band];
            ++count;
        }
    }

    return static_cast<float> (sum / std::max (1, count));
}

void LTASAnalyzer::publishSnapshot() noexcept
{
    Snapshot block { .frames = frames, .valid = true };

    for (std::size_t band = 0; band < numBands; ++band)
        block.longTermDb[band] = samples::powerDb (longTerm[band], powerFloor);

    const auto offset = offsetToLane (block.longTermDb);

    for (std::size_t band = 0; band < numBands; ++band)
    {
        block.longTermLaneDb[band] = block.longTermDb[band] + offset;
        // Uses the long-term offset, not one of its own, so that a momentary change in level
        // remains visible against the slow curve.
        block.fastLaneDb[band] = samples::powerDb (fast[band], powerFloor) + offset;

        // The lane is read only behind this test, which also fails when there is none. Bands that
        // fail it keep the snapshot's initial deviation.
        if (isAligned (band))
            block.deviationDb[band] = block.longTermLaneDb[band] - lane->median_db[band];
    }

    published.write (block);
}

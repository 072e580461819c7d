/*
 * Filters each run with K-weighting and adds up its power until the frame ends. Without a
 * sidechain only the vocal is weighted; with one, vocal and beat travel as pairs through the
 * classifier and the octave filters. The classifier's verdict at the end of the frame decides
 * whether the beat and octave sums are written out or dropped. Filter states carry on from frame
 * to frame, while the sums start again.
 */
#include "analysis/frames/LoudnessMeter.h"

namespace
{
constexpr double nyquistMarginHz = 100.0;
constexpr double narrowestBandRatio = 1.2; // a band that the sample rate cuts shorter than this reads 0
} // namespace

void LoudnessMeter::prepare (double sampleRate)
{
    vocalWeighting = beatWeighting = TwoSectionFilter<double> (designKWeighting (sampleRate));
    classifier.prepare (sampleRate);

    for (std::size_t band = 0; band < octaves.size(); ++band)
    {
        const auto lowHz = FrameStats::bandEdgesHz[band];
        const auto highHz = std::min (FrameStats::bandEdgesHz[band + 1], sampleRate / 2.0 - nyquistMarginHz);
        // A band starting at 10000 Hz, for example, needs an upper edge above 12000 Hz after the
        // cut to get a real filter.
        const auto filter =
            highHz > narrowestBandRatio * lowHz ? BandPassFilter (lowHz, highHz, sampleRate) : BandPassFilter();
        octaves[band] = { filter, filter };
    }
}

void LoudnessMeter::reset() noexcept
{
    vocalWeighting.reset();
    beatWeighting.reset();
    sums = {};

    for (auto& octave : octaves)
    {
        octave.firstPass.reset();
        octave.secondPass.reset();
    }
}

void LoudnessMeter::process (const AudioRun& run) noexcept
{
    if (! run.hasSidechain)
    {
        weighVocal (run);
        return;
    }

    const auto pairs = weighVocalAndBeat (run);
    classifier.process (pairs);
    measureOctaves (pairs);
    sums.sidechainSeen = true;
}

void LoudnessMeter::weighVocal (const AudioRun& run) noexcept
{
    for (const auto sample : run.monoMix())
        sums.vocal += juce::square (vocalWeighting.process (sample));
}

LoudnessMeter::Pairs LoudnessMeter::weighVocalAndBeat (const AudioRun& run) noexcept
{
    for (std::size_t i = 0; i < run.length; ++i)
    {
        const auto vocal = vocalWeighting.process (run.mono[i]);
        const auto beat = beatWeighting.process (run.beat[i]);
        sums.vocal += vocal * vocal;
        sums.beat += beat * beat;
        weighted[i] = { vocal, beat };
    }

    // The pairs are a view of the member buffer, which the next run overwrites, so they must be
    // used up before then.
    return { weighted.data(), run.length };
}

void LoudnessMeter::measureOctaves (Pairs pairs) noexcept
{
    for (std::size_t band = 0; band < octaves.size(); ++band)
    {
        auto sum = sums.octaves[band];
        // All bands share halfFiltered, so both passes of one band must finish before the next
        // band begins.
        octaves[band].firstPass.process (pairs,
                                         [this] (std::size_t i, DoublePair sample) { halfFiltered[i] = sample; });
        octaves[band].secondPass.process ({ halfFiltered.data(), pairs.size() },
                                          [&sum] (std::size_t, DoublePair sample) { sum += sample * sample; });
        sums.octaves[band] = sum;
    }
}

void LoudnessMeter::finishFrame (FrameStats& frame, std::size_t frameLength) noexcept
{
    // Divides by the whole frame even if the sidechain was there for only part of it: a beat
    // present for half the frame reads half its power.
    const auto mean = [frameLength] (double sum)
    { return static_cast<float> (sum / static_cast<double> (frameLength)); };

    // Must come before the state is read below, or the frame would carry the previous frame's
    // verdict.
    classifier.finishFrame (sums.sidechainSeen);

    frame.vocalKPower = mean (sums.vocal);
    frame.sidechainState = sums.sidechainSeen ? classifier.getState() : SidechainState::none;
    frame.sidechainCorrelation = classifier.getCorrelation();
    frame.bandsValid = frame.sidechainState == SidechainState::beat;

    if (frame.bandsValid)
    {
        frame.beatKPower = mean (sums.beat);

        for (std::size_t band = 0; band < octaves.size(); ++band)
        {
            frame.bandVocalPower[band] = mean (sums.octaves[band].first());
            frame.bandBeatPower[band] = mean (sums.octaves[band].second());
        }
    }

    sums = {};
}

#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace test
{
/** A sine at half of full scale, in opposite polarity on every second channel. */
inline juce::AudioBuffer<float> sine (double hz, double seconds, double sampleRate, int channels)
{
    juce::AudioBuffer<float> audio (channels, juce::roundToInt (seconds * sampleRate));

    for (int channel = 0; channel < channels; ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i,
                             (channel % 2 == 0 ? 0.5f : -0.5f)
                                 * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / sampleRate));

    return audio;
}

/** The largest difference between two signals of one shape, away from their ends. */
inline float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    constexpr int margin = 200;

    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();

    auto difference = a;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        difference.addFrom (channel, 0, b, channel, 0, b.getNumSamples(), -1.0f);

    return difference.getMagnitude (margin, a.getNumSamples() - 2 * margin);
}

/** Writes the file in the format that its extension names, at the best quality, and returns it. */
inline juce::File writeAudio (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto& format = *formats.findFormatForFileExtension (file.getFileExtension());

    const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        file.createOutputStream().release(), sampleRate, (unsigned) audio.getNumChannels(),
        format.getPossibleBitDepths().getLast(), {}, std::max (0, format.getQualityOptions().size() - 1)));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}
} // namespace test

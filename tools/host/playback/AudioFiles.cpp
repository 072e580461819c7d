/*
 * Loads a vocal and an optional beat into a take with a single sample rate. Each file is opened,
 * checked against the limits and only then read into memory, and the first problem comes back as a
 * message that names the file.
 */
#include "playback/AudioFiles.h"

#include "playback/Resample.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace playback
{
namespace
{
// A damaged header can claim any rate or length, and the whole take is held in memory.
constexpr double lowestRate = 8000.0, highestRate = 768000.0;
// 2700 s * 768000 = 2,073,600,000, just under the int limit of 2,147,483,647. Raising either limit
// would break the cast in read.
constexpr double longestSeconds = 45 * 60.0; // at the highest rate its samples can still be counted in an int

struct Recording
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
};

/** What keeps the reader's audio from being played, or null. */
const char* objectionTo (const juce::AudioFormatReader& reader)
{
    if (reader.lengthInSamples <= 0 || reader.numChannels == 0)
        return "holds no audio";

    if (reader.numChannels > 2)
        return "is neither mono nor stereo";

    // Written as a negated range so that a rate that is not a number, which fails every
    // comparison, is refused too.
    if (! (reader.sampleRate >= lowestRate && reader.sampleRate <= highestRate))
        return "has a sample rate outside 8 to 768 kHz";

    if ((double) reader.lengthInSamples > longestSeconds * reader.sampleRate)
        return "is longer than 45 minutes";

    return nullptr;
}

juce::Result read (const juce::File& file, Recording& recording)
{
    const auto failure = [&file] (const char* what)
    { return juce::Result::fail (file.getFullPathName() + " " + what); };

    if (! file.exists())
        return failure ("does not exist");

    // A folder exists but is not a file, so it ends up as "cannot be read".
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        return failure ("cannot be read");

    if (stream->getTotalLength() == 0)
        return failure ("is empty");

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));

    if (reader == nullptr)
        return failure ("is not a WAV, AIFF, FLAC or Ogg file");

    // Must come before the buffer is sized, because the channel count and length are still only
    // the header's claims.
    if (const auto* objection = objectionTo (*reader))
        return failure (objection);

    recording.sampleRate = reader->sampleRate;
    recording.audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);

    return reader->read (&recording.audio, 0, recording.audio.getNumSamples(), 0, true, true) ? juce::Result::ok()
                                                                                              : failure ("is damaged");
}
} // namespace

juce::Result loadTake (const juce::File& vocalFile, const juce::File& beatFile, Take& take)
{
    Recording vocal, beat;

    if (auto result = read (vocalFile, vocal); result.failed())
        return result;

    if (beatFile != juce::File())
    {
        if (auto result = read (beatFile, beat); result.failed())
            return result;

        // A take has one rate, so the beat is converted to the vocal's. Without a beat file the
        // buffer stays empty.
        beat.audio = resample (std::move (beat.audio), beat.sampleRate, vocal.sampleRate);
    }

    // Assigned only after both files have been read, so a failure leaves the caller's take as it
    // was.
    take = { std::move (vocal.audio), std::move (beat.audio), vocal.sampleRate,
             vocalFile.getFileNameWithoutExtension() };
    return juce::Result::ok();
}
} // namespace playback

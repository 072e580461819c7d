/*
 * Makes functions that change the vocal of a take in place. A factory captures its settings, and
 * the work happens when its result is called with a take, whose sample rate it then uses. Changes
 * made sample by sample go through eachSample and biquads through filter, while boom and echo mix
 * in a second version of the vocal with addCopy.
 */
#include "support/Effects.h"

#include "support/signals/Song.h"

namespace test::effects
{
namespace
{
using playback::Take;
using Biquad = juce::IIRCoefficients;

constexpr auto pi = juce::MathConstants<double>::pi;

float factorOf (float dB)
{
    return juce::Decibels::decibelsToGain (dB);
}

/** Replaces each sample by change (sample, seconds). Every channel gets its own copy of a change with state. */
template <typename Change>
Effect eachSample (Change change)
{
    return [change] (Take& take)
    {
        for (int channel = 0; channel < take.vocal.getNumChannels(); ++channel)
        {
            // State also starts afresh at each call, so equal takes give equal results.
            auto changeThis = change;
            auto* samples = take.vocal.getWritePointer (channel);

            for (int i = 0; i < take.length(); ++i)
                samples[i] = (float) changeThis (samples[i], i / take.sampleRate);
        }
    };
}

Effect filter (std::function<Biquad (double sampleRate)> design, int passes = 1)
{
    return [design, passes] (Take& take)
    {
        for (int channel = 0; channel < take.vocal.getNumChannels(); ++channel)
            for (int pass = 0; pass < passes; ++pass)
            {
                // A new section carries nothing over from the channel or pass before it.
                juce::SingleThreadedIIRFilter section;
                section.setCoefficients (design (take.sampleRate));
                section.processSamples (take.vocal.getWritePointer (channel), take.length());
            }
    };
}

// The copy starts delay samples late and loses what would run past the end, so delay must lie
// between 0 and the take's length. It needs samples of its own, or an echo would pick up what was
// just added and repeat itself.
void addCopy (Take& take, const Take& copy, int delay, float dB)
{
    for (int channel = 0; channel < take.vocal.getNumChannels(); ++channel)
        take.vocal.addFrom (channel, delay, copy.vocal, channel, 0, take.length() - delay, factorOf (dB));
}

/** A smooth bump from 0 to 1 and back that starts this long after the start of each phrase. */
double bumpInPhrase (double seconds, double offset, double length)
{
    // Before the first phrase fmod gives a negative value, hence no bump. With an offset of 0.2
    // and a length of 0.12, the bump runs from 0.2 to 0.32 s into the phrase, peaks at 0.26 s, and
    // returns every bar.
    const auto along = std::fmod (seconds - signals::phraseStartSeconds (0) - offset, signals::barSeconds) / length;
    return along > 0.0 && along < 1.0 ? std::sin (pi * along) : 0.0;
}
} // namespace

Effect gain (float dB)
{
    return [dB] (Take& take) { take.vocal.applyGain (factorOf (dB)); };
}

Effect rightChannelGain (float factor)
{
    // Channel 1 has to exist, so this cannot follow monoTrack.
    return [factor] (Take& take) { take.vocal.applyGain (1, 0, take.length(), factor); };
}

Effect monoTrack()
{
    // The last argument keeps the samples, so the result is the left channel and not a mix.
    return [] (Take& take) { take.vocal.setSize (1, take.length(), true); };
}

Effect clip (float ceilingDb)
{
    return eachSample ([ceiling = factorOf (ceilingDb)] (float x, double)
                       { return std::clamp (x, -ceiling, ceiling); });
}

Effect saturate (float driveDb)
{
    // Nearly logarithmic for loud samples: at a drive of 40 dB, 1.0 becomes 0.53 and 0.01 becomes
    // 0.088, so a ratio of 100 shrinks to 6.
    return eachSample ([drive = factorOf (driveDb)] (float x, double) { return std::asinh (drive * x) / 10.0f; });
}

Effect accents (float dB)
{
    return eachSample ([rise = factorOf (dB) - 1.0f] (float x, double seconds)
                       { return x * (1.0 + rise * bumpInPhrase (seconds, 0.2, 0.12)); });
}

Effect bell (double hz, double q, float dB)
{
    return filter ([=] (double rate) { return Biquad::makePeakFilter (rate, hz, q, factorOf (dB)); });
}

Effect highShelf (double hz, float dB)
{
    return filter ([=] (double rate) { return Biquad::makeHighShelf (rate, hz, 0.7, factorOf (dB)); });
}

Effect highPass (double hz)
{
    // Four passes of 12 dB per octave add up to 48, and leave the level at hz itself 12 dB down.
    return filter ([hz] (double rate) { return Biquad::makeHighPass (rate, hz); }, 4);
}

Effect lowPass (double hz)
{
    return filter ([hz] (double rate) { return Biquad::makeLowPass (rate, hz); }, 4);
}

Effect boom (float dB)
{
    return [dB] (Take& take)
    {
        auto lows = take;
        lowPass (90.0) (lows);
        addCopy (take, lows, 0, dB);
    };
}

Effect echo (double seconds, float dB)
{
    return [=] (Take& take) { addCopy (take, Take (take), juce::roundToInt (seconds * take.sampleRate), dB); };
}

Effect hum (double hz, float levelDb)
{
    return eachSample ([hz, level = factorOf (levelDb)] (float x, double seconds)
                       { return x + level * std::sin (2.0 * pi * hz * seconds); });
}

Effect hiss (float levelDb)
{
    // The fixed seed makes the noise repeatable and, as each channel copies the generator, the
    // same in all of them.
    return eachSample ([random = juce::Random (1), level = factorOf (levelDb)] (float x, double) mutable
                       { return x + level * (2.0f * random.nextFloat() - 1.0f); });
}

Effect pops (int count, float levelDb)
{
    return eachSample (
        [end = count * signals::barSeconds, level = factorOf (levelDb)] (float x, double seconds)
        {
            constexpr double thumpHz = 45.0, thumpSeconds = 0.06;
            // The offset of minus one length lets the thump end just as the phrase begins.
            const auto swell = seconds < end ? bumpInPhrase (seconds, -thumpSeconds, thumpSeconds) : 0.0;
            return x + level * swell * std::sin (2.0 * pi * thumpHz * seconds);
        });
}

Effect onBeat (Effect effect)
{
    return [effect] (Take& take)
    {
        // The effects here write to vocal, so the two tracks trade places around the call.
        std::swap (take.vocal, take.beat);
        effect (take);
        std::swap (take.vocal, take.beat);
    };
}
} // namespace test::effects

/*
 * Plays a take in real time, driven either by the audio device's callback or by a thread that
 * keeps time itself. LivePlayback opens the output first, resamples the take to the rate it got,
 * builds the player from that and only then picks one driver. Both drivers call the same
 * TakePlayer, which one thread at a time may use.
 */
#include "playback/RealTime.h"

#include "playback/Resample.h"

namespace playback
{
namespace
{
/** Opens the default output, at this rate if it can, and returns the rate to play at. */
double openOutput (juce::AudioDeviceManager& devices, double preferredRate)
{
    juce::AudioDeviceManager::AudioDeviceSetup setup;
    setup.sampleRate = preferredRate;
    devices.initialise (0, 2, nullptr, true, {}, &setup);

    auto* device = devices.getCurrentAudioDevice();
    return device != nullptr ? device->getCurrentSampleRate() : preferredRate;
}

Take fitToDevice (Take take, juce::AudioDeviceManager& devices)
{
    const auto rate = openOutput (devices, take.sampleRate);
    return { resample (std::move (take.vocal), take.sampleRate, rate),
             resample (std::move (take.beat), take.sampleRate, rate), rate, take.name };
}
} // namespace

void DeviceFeed::audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int outputCount,
                                                   int length, const juce::AudioIODeviceCallbackContext&)
{
    juce::AudioBuffer<float> speakers (outputs, outputCount, length);
    speakers.clear();

    // A device may ask for more than the player takes at once: 1200 samples go as 512, 512 and
    // 176.
    for (int start = 0; start < length; start += TakePlayer::blockSize)
    {
        player.playBlock (std::min (TakePlayer::blockSize, length - start));
        player.addLastBlockTo (speakers, start);
    }
}

//==============================================================================
SilentClock::SilentClock (TakePlayer& playerToUse, double sampleRate)
    : Thread ("Auralyx playback"),
      player (playerToUse),
      blockMs (1000.0 * TakePlayer::blockSize / sampleRate)
{
    startThread (Priority::high);
}

SilentClock::~SilentClock()
{
    // -1 waits without limit for the block in hand, since the player must outlive run().
    stopThread (-1);
}

void SilentClock::run()
{
    // After a stall, a burst of all the overdue blocks would overrun the plug-in's capture.
    constexpr double longestCatchUpMs = 250.0;

    for (auto dueMs = juce::Time::getMillisecondCounterHiRes(); ! threadShouldExit();)
    {
        player.playBlock();

        const auto nowMs = juce::Time::getMillisecondCounterHiRes();
        // Normally the due time moves on by one block, 10.67 ms at 48 kHz. After a one-second
        // stall it is pulled up to 250 ms ago, so about 23 blocks are caught up and the rest are
        // dropped.
        dueMs = std::max (dueMs + blockMs, nowMs - longestCatchUpMs);
        wait (std::max (0.0, dueMs - nowMs));
    }
}

//==============================================================================
LivePlayback::LivePlayback (juce::AudioProcessor& processor, Take takeToPlay)
    : take (fitToDevice (std::move (takeToPlay), devices)),
      player (processor, take)
{
    if (devices.getCurrentAudioDevice() != nullptr)
        devices.addAudioCallback (&feed);
    else
        clock.emplace (player, take.sampleRate);
}

LivePlayback::~LivePlayback()
{
    // devices is declared first and so destroyed last; without this, a callback could reach the
    // feed and the player after they are gone.
    devices.removeAudioCallback (&feed);
}
} // namespace playback

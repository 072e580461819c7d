#pragma once

#include "playback/TakePlayer.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace playback
{
/** Feeds a player's blocks to whichever audio device calls it. */
class DeviceFeed final : public juce::AudioIODeviceCallback
{
public:
    explicit DeviceFeed (TakePlayer& playerToUse) : player (playerToUse) {}

    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int outputCount, int length,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

private:
    TakePlayer& player;
};

/** Stands in for an audio device: from construction to destruction, its thread plays blocks as they fall due. */
class SilentClock final : private juce::Thread
{
public:
    SilentClock (TakePlayer& playerToUse, double sampleRate);
    ~SilentClock() override;

private:
    void run() override;

    TakePlayer& player;
    const double blockMs;
};

/** Plays a take in real time from construction to destruction: aloud through the default audio device, or in
    silence where there is none. It belongs to the message thread. */
class LivePlayback
{
public:
    LivePlayback (juce::AudioProcessor& processor, Take takeToPlay);
    ~LivePlayback();

    bool isAudible() const { return ! clock.has_value(); }

private:
    juce::AudioDeviceManager devices;
    const Take take; // at the device's rate
    TakePlayer player;
    DeviceFeed feed { player };
    std::optional<SilentClock> clock;
};
} // namespace playback

#pragma once

#include "analysis/state/InstanceSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The block of bytes that the host keeps in its project: the parameter tree, with the settings as attributes of its
    root, in the framework's binary XML wrapper. Both functions may run on any thread but the audio thread. */
namespace savedState
{
/** The type of the parameter tree, and so the tag of the block's root element. */
constexpr const char* rootTag = "Parameters";

void write (juce::AudioProcessorValueTreeState& parameters, const InstanceSettings& settings, juce::MemoryBlock& block);

/** Ignores a damaged or foreign block whole. Missing settings take their defaults, stray ones are clamped. */
void read (const void* data, int size, juce::AudioProcessorValueTreeState& parameters, InstanceSettings& settings);
} // namespace savedState

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace test
{
/** A new instance from the built VST3 bundle, or null if the bundle does not hold exactly one plug-in.
    The bundle stays loaded for as long as it has instances. For programs that are built with AURALYX_BUNDLE.
*/
inline std::unique_ptr<juce::AudioPluginInstance> loadBundle()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, AURALYX_BUNDLE);

    return descriptions.size() == 1 ? format.createInstanceFromDescription (*descriptions[0], 48000.0, 512) : nullptr;
}
} // namespace test

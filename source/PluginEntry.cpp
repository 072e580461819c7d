#include "analysis/LaneAudioProcessor.h"

/** The framework's plug-in clients call this for each instance that the host asks for. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new LaneAudioProcessor();
}

#include "analysis/LaneAudioProcessor.h"

juce::AudioProcessorEditor* LaneAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

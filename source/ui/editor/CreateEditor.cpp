/*
 * Creates the plug-in's window for this processor when the host asks.
 */
#include "ui/editor/LaneAudioProcessorEditor.h"

juce::AudioProcessorEditor* LaneAudioProcessor::createEditor()
{
    return new LaneAudioProcessorEditor (*this);
}

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
/** A desktop window around a plug-in's editor. Closing it ends the message loop. */
class PluginWindow final : public juce::DocumentWindow
{
public:
    PluginWindow (const juce::String& title, std::unique_ptr<juce::AudioProcessorEditor> editor);

    void closeButtonPressed() override;
};
} // namespace host

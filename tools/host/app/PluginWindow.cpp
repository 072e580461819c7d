/*
 * Wraps an editor in a native window that takes over its ownership, size and resize limits.
 */
#include "app/PluginWindow.h"

namespace host
{
PluginWindow::PluginWindow (const juce::String& title, std::unique_ptr<juce::AudioProcessorEditor> editor)
    : DocumentWindow (title, juce::Colours::black, minimiseButton | closeButton)
{
    setUsingNativeTitleBar (true);
    setResizable (editor->isResizable(), false);

    if (const auto* limits = editor->getConstrainer())
        setResizeLimits (limits->getMinimumWidth(), limits->getMinimumHeight(), limits->getMaximumWidth(),
                         limits->getMaximumHeight());

    // Everything that reads the editor comes before this, since release leaves the pointer null.
    // Passing true fits the window to the editor, giving the size centred below.
    setContentOwned (editor.release(), true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

void PluginWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}
} // namespace host

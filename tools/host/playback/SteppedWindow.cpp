/*
 * Drives the editor's frames from a counted clock, so that animations run to their end without
 * real waiting, and takes a picture once they have.
 */
#include "playback/SteppedWindow.h"

namespace playback
{
void SteppedWindow::run (double milliseconds)
{
    constexpr double frameMs = 16.0;

    for (const auto endMs = nowMs + milliseconds; nowMs < endMs;)
        step (frameMs);
}

void SteppedWindow::step (double gapMs)
{
    editor.onFrame (nowMs += gapMs);
}

juce::Image SteppedWindow::settledPicture (float scale)
{
    constexpr double longestAnimationMs = 2000.0;

    const auto picture = [&] { return editor.createComponentSnapshot (editor.getLocalBounds(), true, scale); };

    // The strands are asked for by painting.
    run (longestAnimationMs);
    picture();

    // Stepping the clock dispatches no messages, so the message loop has to run for real here
    // until the rendering ends.
    while (editor.getControls().toneDisplay.isRenderingStrands())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    run (longestAnimationMs);
    Animation::finishAll();
    return picture();
}
} // namespace playback

/*
 * Takes one window through all the tabs and saves a picture of each, stopping at the first that
 * fails.
 */
#include "app/Pictures.h"

#include "playback/SteppedWindow.h"

namespace host
{
juce::File defaultPicturesFolder()
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    // For a program at build/bin/host this is build/pictures.
    return program.getParentDirectory().getSiblingFile ("pictures");
}

juce::Result writePictures (LaneAudioProcessor& processor, const juce::File& folder)
{
    playback::SteppedWindow window (processor);

    for (const auto tab : tabs::all)
    {
        window.editor.showTab (tab);

        const auto file = folder.getChildFile (tabs::slug (tab)).withFileExtension ("png");
        // Encoded in memory first, so a picture that fails to encode leaves an existing file
        // untouched.
        juce::MemoryOutputStream png;

        if (! juce::PNGImageFormat().writeImageToStream (window.settledPicture(), png)
            || ! file.replaceWithData (png.getData(), png.getDataSize()))
            return juce::Result::fail ("cannot write " + file.getFullPathName());
    }

    return juce::Result::ok();
}
} // namespace host

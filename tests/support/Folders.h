#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** The root of the source tree. */
juce::File projectFolder();

/** The real recordings, which lie beside the project and may be absent. */
juce::File takesFolder();

/** An empty folder that is removed, with all it holds, when this goes out of scope. */
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    const juce::File& get() const { return folder; }
    juce::File operator/ (juce::StringRef name) const { return folder.getChildFile (name); }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (ScratchFolder)
};
} // namespace test

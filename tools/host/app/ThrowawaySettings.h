#pragma once

#include "analysis/UserFolder.h"

namespace host
{
/** Keeps a run away from the user's own settings and log, so that it neither depends on them nor changes them. */
class ThrowawaySettings
{
public:
    ThrowawaySettings() { userFolder::redirect (folder); }
    ~ThrowawaySettings() { folder.deleteRecursively(); }

private:
    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("auralyx-" + juce::Uuid().toString());

    JUCE_DECLARE_NON_COPYABLE (ThrowawaySettings)
};
} // namespace host

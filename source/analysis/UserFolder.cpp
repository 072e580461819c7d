/*
 * Builds the per-user paths anew on each call, from a root that a mutex guards so that redirect()
 * may replace it while other threads ask.
 */
#include "analysis/UserFolder.h"

#include <mutex>

namespace userFolder
{
namespace
{
std::mutex redirectMutex;
juce::File redirectedRoot;
} // namespace

juce::File root()
{
    const std::scoped_lock lock (redirectMutex);

    // A default File stands for no redirection, so redirecting to one restores the platform's own
    // folder.
    if (redirectedRoot != juce::File())
        return redirectedRoot;

    const auto applicationData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

#if JUCE_MAC
    return applicationData.getChildFile ("Application Support"); // the framework answers with the whole Library
#else
    return applicationData;
#endif
}

juce::File maker()
{
    return root().getChildFile ("QORV Audio");
}

juce::File product()
{
    return maker().getChildFile ("Auralyx");
}

void redirect (const juce::File& newRoot)
{
    const std::scoped_lock lock (redirectMutex);
    redirectedRoot = newRoot;
}
} // namespace userFolder

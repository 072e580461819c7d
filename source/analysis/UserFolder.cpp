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

    if (redirectedRoot != juce::File())
        return redirectedRoot;

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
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

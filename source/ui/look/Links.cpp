/*
 * Builds the site's addresses and sends them to the browser, or to the opener that setOpener last
 * stored.
 */
#include "ui/look/Links.h"

namespace links
{
namespace
{
Opener replacement;
} // namespace

juce::String site()
{
    return AURALYX_WEB_SITE;
}

juce::String productPage()
{
    return site() + "/vocal-analyzer";
}

juce::String go (const juce::String& slug)
{
    // The empty result can go straight to open(), which ignores it.
    return slug.isEmpty() ? juce::String() : site() + "/go/" + slug;
}

void open (const juce::String& address)
{
    if (address.isEmpty())
        return;

    if (replacement)
        replacement (address);
    else
        juce::URL (address).launchInDefaultBrowser();
}

void setOpener (Opener opener)
{
    replacement = std::move (opener);
}
} // namespace links

#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Addresses on the maker's web site, and the one door to the browser. Message thread only. */
namespace links
{
/** The site's address, without a trailing slash. */
juce::String site();

/** This plug-in's own page. */
juce::String productPage();

/** The site's redirect for a promotion or review slug; empty when the slug is. */
juce::String go (const juce::String& slug);

/** Shows the address in the user's browser. An empty address does nothing, and a failure is not reported. */
void open (const juce::String& address);

using Opener = std::function<void (const juce::String& address)>;

/** Sends every later open() to the opener in place of the browser; an empty opener brings the browser back. */
void setOpener (Opener opener);
} // namespace links

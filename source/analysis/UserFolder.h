#pragma once

#include <juce_core/juce_core.h>

/** Where the per-user files (settings, diagnostics log) live. Callable from any thread but the audio thread. */
namespace userFolder
{
/** The user's application-data folder, unless redirect() replaced it. */
juce::File root();

/** "QORV Audio" inside root(). */
juce::File maker();

/** "Auralyx" inside maker(). It may not exist yet. */
juce::File product();

/** Points this process at another root, so that tests and picture runs leave the user's own files alone. */
void redirect (const juce::File& newRoot);
} // namespace userFolder

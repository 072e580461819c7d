#include "analysis/UserFolder.h"
#include "support/Folders.h"
#include "support/OpenedLinks.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);

    const test::ScratchFolder home;
    userFolder::redirect (home.get());

#if ! JUCE_WINDOWS
    // A loaded bundle or a child process has its own idea of the user's folder.
    setenv ("HOME", home.get().getFullPathName().toRawUTF8(), 1);

    // Given no display, the framework tries the first one: that may be another test's desktop, and about to close.
    setenv ("DISPLAY", "none", 0);
#endif

    test::recordOpenedLinks();

    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}

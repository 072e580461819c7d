#include "support/ForeignLocale.h"

#include <cstdlib>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test
{
namespace
{
constexpr auto localeName = "tr_TR.UTF-8";

/** Linux ships its locales as sources, and few machines have this one compiled. */
void provideLocale ([[maybe_unused]] const ScratchFolder& folder)
{
#if JUCE_LINUX
    juce::ChildProcess compiler;
    compiler.start (juce::StringArray { "localedef", "--inputfile=tr_TR", "--charmap=UTF-8",
                                        (folder / localeName).getFullPathName() });
    const auto messages = compiler.readAllProcessOutput();

    if (! (folder / localeName).getChildFile ("LC_NUMERIC").existsAsFile())
        throw std::runtime_error ("localedef made no locale; is the locales package installed? "
                                  + messages.toStdString());

    setenv ("LOCPATH", folder.get().getFullPathName().toRawUTF8(), 1);
#endif
}
} // namespace

ForeignLocale::ForeignLocale()
{
    provideLocale (compiledLocales);

#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler ignoreLeaks; // the C library never frees its copy of LOCPATH
#endif

    // A named locale becomes the C library's too.
    std::locale::global (std::locale (localeName));
}

ForeignLocale::~ForeignLocale()
{
#if JUCE_LINUX
    unsetenv ("LOCPATH");
#endif

    std::locale::global (before);
}
} // namespace test

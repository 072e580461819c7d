#pragma once

#include "support/Folders.h"

#include <locale>

namespace test
{
/** While this lives, the C and C++ locales of the process are Turkish, as a host may set them: numbers have a decimal
    comma and grouped thousands, and the capital of i is not I. Throws when the locale cannot be had.
*/
class ForeignLocale
{
public:
    ForeignLocale();
    ~ForeignLocale();

private:
    ScratchFolder compiledLocales;
    std::locale before;

    JUCE_DECLARE_NON_COPYABLE (ForeignLocale)
};
} // namespace test

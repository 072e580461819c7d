/*
 * Formats numbers while a locale with decimal commas and grouped thousands is in force, and
 * expects the same text as without it.
 */
#include "grading/NumberText.h"

#include <gtest/gtest.h>

#include <locale>

namespace
{
struct DecimalComma : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3: digits in groups of three, so a stream would write 12500.5 as
    // 12.500,5.
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST (NumberText, ReadsTheSameUnderADecimalCommaLocale)
{
    using namespace numbers;
    const auto before = std::locale::global (std::locale (std::locale::classic(), new DecimalComma));

    // The texts are made here, under the comma locale. Some pin the rounding too: 999.6 stays in
    // Hz although it rounds to 1000, and -0.04 loses its sign.
    const std::pair<juce::String, const char*> cases[] {
        { dB (3.0f, true), "+3.0 dB" },  { dB (-12.34f, false), "-12.3 dB" }, { dB (9.96f, false), "10 dB" },
        { dB (-0.04f, true), "0.0 dB" }, { wholeDb (-0.3f), "1 dB" },         { wholeDb (-2.5f), "3 dB" },
        { hz (85.5f), "86 Hz" },         { hz (999.6f), "1000 Hz" },          { hz (1050.0f), "1.1 kHz" },
        { whole (-17.5), "-17" },        { general (12500.5), "12500.5" },    { fixed (0.025, 3), "0.025" },
    };

    std::locale::global (before);

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (text.toStdString(), expected);
}

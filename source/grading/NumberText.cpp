/*
 * Formats numbers, levels and frequencies as text, the unit functions building on fixed, general
 * and whole.
 */
#include "grading/NumberText.h"

#include "grading/Statistics.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace numbers
{
namespace
{
template <typename... Items>
juce::String print (const Items&... items)
{
    std::ostringstream stream;
    // Keeps the decimal separator a point whatever the global locale.
    stream.imbue (std::locale::classic());
    (stream << ... << items);
    return stream.str();
}
} // namespace

juce::String fixed (double value, int decimals)
{
    const auto text = print (std::fixed, std::setprecision (decimals), value);

    // A small negative value must not read "-0.0".
    return text.containsOnly ("-0.") ? text.removeCharacters ("-") : text;
}

juce::String general (double value)
{
    // Minus zero equals 0.0, so it too prints as 0.
    return print (value == 0.0 ? 0.0 : value);
}

juce::String whole (double value)
{
    return juce::String (statistics::roundedInt (value));
}

juce::String dB (float value, bool withSign)
{
    const auto rounded = std::round (value * 10.0f) / 10.0f;
    // Choosing after rounding makes 9.96 read 10 dB, not 10.0 dB; 12.34 reads 12.3 dB.
    const auto number = std::abs (rounded) < 10.0f ? fixed (rounded, 1) : general (rounded);
    return (withSign && rounded > 0.0f ? "+" : "") + number + " dB";
}

juce::String wholeDb (float value)
{
    // Drops the sign and shows at least 1: -0.3 gives 1 dB.
    return whole (std::max (1.0f, std::abs (value))) + " dB";
}

juce::String hz (float frequency)
{
    if (frequency >= 1000.0f)
        return fixed (std::round (frequency / 100.0f) / 10.0f, 1) + " kHz";

    return whole (frequency) + " Hz";
}
} // namespace numbers

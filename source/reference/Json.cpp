#include "reference/Json.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace json
{
namespace
{
bool isNumber (const juce::var& value)
{
    return value.isInt() || value.isInt64() || value.isDouble();
}

int truncated (double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan (value) ? 0 : (int) std::clamp<double> (value, Limits::min(), Limits::max());
}

std::size_t characterLength (char leadByte)
{
    return (std::size_t) std::max (1, std::countl_one ((unsigned char) leadByte));
}
} // namespace

juce::String textOf (std::string_view bytes)
{
    // The framework's strings trust their encoding, and would step past their end in a character that was cut short.
    std::size_t length = 0;

    while (length < bytes.size() && bytes[length] != 0)
    {
        const auto character = bytes.substr (length, characterLength (bytes[length]));

        if (character.size() < characterLength (bytes[length])
            || ! juce::CharPointer_UTF8::isValidString (character.data(), (int) character.size()))
            break;

        length += character.size();
    }

    return juce::String::fromUTF8 (bytes.data(), (int) length);
}

juce::var parse (std::string_view bytes)
{
    const auto text = textOf (bytes).trimEnd();

    // Every file is an object. Checking its end first keeps the parser from reading beyond a file cut after a minus.
    return text.endsWithChar ('}') ? juce::JSON::parse (text) : juce::var();
}

const juce::NamedValueSet& properties (const juce::var& object)
{
    static const juce::NamedValueSet none;
    auto* dynamicObject = object.getDynamicObject();
    return dynamicObject != nullptr ? dynamicObject->getProperties() : none;
}

const juce::Array<juce::var>& elements (const juce::var& array)
{
    static const juce::Array<juce::var> none;
    return array.isArray() ? *array.getArray() : none;
}

float numberOr (const juce::var& value, float fallback)
{
    return isNumber (value) ? (float) value : fallback;
}

int countOr (const juce::var& value, int fallback)
{
    return isNumber (value) ? truncated ((float) value) : fallback;
}

int toInt (const juce::var& value)
{
    return isNumber (value) ? truncated ((double) value) : (int) value;
}
} // namespace json

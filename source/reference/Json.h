#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string_view>

/** Forgiving readers for the embedded files: whatever is missing or malformed gives a fallback, never an error. */
namespace json
{
/** The bytes of one of BinaryData's resources. */
inline std::string_view bytesOf (const char* data, int size)
{
    return { data, (std::size_t) size };
}

/** The longest start of these bytes that is well-formed UTF-8. */
juce::String textOf (std::string_view bytes);

/** The document's root; void when it does not parse. */
juce::var parse (std::string_view bytes);

/** An object's properties in file order; none for any other value. */
const juce::NamedValueSet& properties (const juce::var& object);

/** An array's elements; none for any other value. */
const juce::Array<juce::var>& elements (const juce::var& array);

/** The value if it is a number. Numeric text and booleans are not. */
float numberOr (const juce::var& value, float fallback);

/** numberOr, truncated. */
int countOr (const juce::var& value, int fallback);

/** Any value as an integer: numeric text is read, fractions are truncated, and what is no number gives 0. */
int toInt (const juce::var& value);

/** One entry for each property of an object. */
template <typename Parser>
auto toMap (const juce::var& object, Parser&& parseEntry)
{
    std::map<juce::String, decltype (parseEntry (object))> entries;

    for (const auto& property : properties (object))
        entries[property.name.toString()] = parseEntry (property.value);

    return entries;
}
} // namespace json

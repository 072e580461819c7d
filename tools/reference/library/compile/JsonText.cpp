/*
 * Builds JSON by concatenation: small functions turn single values into finished fragments, and
 * the array and object functions join fragments without escaping or checking them. A member's name
 * is therefore escaped in entriesOf, while its value must be JSON already. The tall forms indent
 * whatever text they get, so they can be nested.
 */
#include "compile/JsonText.h"

#include "table/FigureText.h"

namespace jsonText
{
namespace
{
// The last entry is known by its address, not its content, so equal entries still get their
// separators.
std::string joined (const std::vector<std::string>& entries, const char* separator)
{
    std::string all;

    for (const auto& entry : entries)
        all += entry + (&entry == &entries.back() ? "" : separator);

    return all;
}

std::string onOwnLines (const std::vector<std::string>& entries)
{
    // Without this, an empty list would be spread over lines instead of staying [] or {}.
    if (entries.empty())
        return {};

    std::string indented;

    // Line breaks inside an entry are indented too, so a nested tall object moves in by two more
    // spaces at each level.
    for (const auto character : '\n' + joined (entries, ",\n"))
        indented.append (1, character).append (character == '\n' ? 2 : 0, ' ');

    return indented + '\n';
}

std::vector<std::string> entriesOf (const Members& members)
{
    std::vector<std::string> entries;

    for (const auto& member : members)
        entries.push_back (text (member.name) + ": " + member.value);

    return entries;
}
} // namespace

std::string text (const juce::String& value)
{
    return '"' + juce::JSON::escapeString (value).toStdString() + '"';
}

std::string number (float value)
{
    // JSON has no way to write NaN or infinity.
    return std::isfinite (value) ? figureText (value) : "null";
}

std::string count (std::size_t value)
{
    return std::to_string (value);
}

std::string array (const std::vector<std::string>& values)
{
    return '[' + joined (values, ", ") + ']';
}

std::string numberArray (std::span<const float> values)
{
    std::vector<std::string> texts;

    for (const auto value : values)
        texts.push_back (number (value));

    return array (texts);
}

std::string object (const Members& members)
{
    return '{' + joined (entriesOf (members), ", ") + '}';
}

std::string tallArray (const std::vector<std::string>& values)
{
    return '[' + onOwnLines (values) + ']';
}

std::string tallObject (const Members& members)
{
    return '{' + onOwnLines (entriesOf (members)) + '}';
}
} // namespace jsonText

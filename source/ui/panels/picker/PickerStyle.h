#pragma once

#include "ui/look/Palette.h"
#include "ui/look/Text.h"

/** What the picker's sections have in common. */
namespace picker
{
using Area = juce::Rectangle<float>;

constexpr float sideMargin = 16.0f;
constexpr float endMargin = 14.0f; ///< above and below a section
constexpr float keyRadius = 7.0f;

/** The text colour: at full strength when lit, otherwise at the given alpha. */
juce::Colour keyInk (bool lit, float restingAlpha);

/** A section's title, followed by a dim note. */
void paintHeader (juce::Graphics& g, Area row, const juce::String& title, const juce::String& note, juce::Colour ink);

/** The dim word that leads a row of keys. */
void paintRowCaption (juce::Graphics& g, Area box, const juce::String& caption);

/** The outline that marks a key as the one in use. */
void paintRing (juce::Graphics& g, Area key, float radius, juce::Colour ink, float thickness);

/** One left-aligned line, squeezed a little before it is cut with an ellipsis. */
void paintSqueezed (juce::Graphics& g, const juce::String& text, Area box, const juce::Font& font, juce::Colour ink,
                    juce::Justification justification = juce::Justification::centredLeft);
} // namespace picker

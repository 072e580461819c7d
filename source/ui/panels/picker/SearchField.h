#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace picker
{
/** A line of text in a recess, behind a magnifying glass. It has a gold ring while it has the keyboard focus. */
class SearchField : public juce::TextEditor
{
public:
    explicit SearchField (const juce::String& placeholder);

    /** Without the spaces around it. */
    juce::String query() const { return getText().trim(); }

    void paint (juce::Graphics&) override;
};
} // namespace picker

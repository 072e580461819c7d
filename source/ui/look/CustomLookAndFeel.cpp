/*
 * Dresses the framework's controls in the palette and supplies the fonts. The colours given to
 * setColour() are copies, taken at construction and at each refresh, whereas the call-out box asks
 * the palette each time it is drawn. All fonts come from one shared set of typefaces, with a
 * fallback by style name for a typeface that is missing.
 */
#include "ui/look/CustomLookAndFeel.h"

#include "ui/look/Palette.h"

namespace
{
constexpr float smallestReadableHeight = 10.0f;
constexpr int labelLineHeight = 12;

using SharedTypefaces = juce::SharedResourcePointer<VazarTypefaces>;

juce::Font fontOf (const juce::Typeface::Ptr& typeface, float height, const char* fallbackStyle)
{
    if (typeface == nullptr)
        return juce::FontOptions (juce::String(), fallbackStyle, height);

    // No style is passed here, since the typeface itself already is the regular or the bold cut.
    return juce::FontOptions (typeface).withHeight (height);
}
} // namespace

CustomLookAndFeel::CustomLookAndFeel()
{
    refreshColours();
}

void CustomLookAndFeel::refreshColours()
{
    const std::pair<int, juce::Colour> mapping[] = {
        { juce::ResizableWindow::backgroundColourId, colour (Role::background) },
        { juce::Label::textColourId, colour (Role::text) },
        { juce::Slider::textBoxTextColourId, colour (Role::text) },
        { juce::Slider::textBoxBackgroundColourId, black (0.0f) },
        { juce::Slider::textBoxOutlineColourId, black (0.0f) },
        { juce::TextButton::buttonColourId, colour (Role::surface) },
        { juce::TextButton::textColourOffId, colour (Role::text) },
        { juce::ComboBox::backgroundColourId, colour (Role::surface) },
        { juce::ComboBox::textColourId, colour (Role::text) },
        { juce::ComboBox::outlineColourId, colour (Role::outline) },
        { juce::ComboBox::arrowColourId, colour (Role::dimText) },
        { juce::PopupMenu::backgroundColourId, colour (Role::surface) },
        { juce::PopupMenu::textColourId, colour (Role::text) },
        { juce::PopupMenu::highlightedBackgroundColourId, colour (Role::highlight).withAlpha (0.2f) },
        { juce::PopupMenu::highlightedTextColourId, colour (Role::text) },
        { juce::ToggleButton::textColourId, colour (Role::text) },
        { juce::ToggleButton::tickColourId, colour (Role::highlight) },
    };

    for (const auto& [id, value] : mapping)
        setColour (id, value);
}

juce::Font CustomLookAndFeel::getPluginFont (float height, bool bold)
{
    // A static method cannot reach the typefaces member, so it takes its own reference to the
    // shared set. This is cheap only while some look-and-feel holds the set; otherwise it would be
    // created and freed again on each call.
    const SharedTypefaces faces;
    return fontOf (bold ? faces->bold : faces->regular, std::max (smallestReadableHeight, height),
                   bold ? "Bold" : "Regular");
}

juce::Font CustomLookAndFeel::getBrandFont (float height)
{
    const SharedTypefaces faces;
    return fontOf (faces->brand, height, "Bold");
}

juce::Font CustomLookAndFeel::getBrandWordFont (float height)
{
    const SharedTypefaces faces;
    // Falls back twice: to the brand typeface, and in fontOf() to a bold style if that is missing
    // too.
    return fontOf (faces->brandWord != nullptr ? faces->brandWord : faces->brand, height, "Bold");
}

juce::Font CustomLookAndFeel::getLabelFont (juce::Label& label)
{
    // A label keeps its own font only above a height of 12: one of 14 stays as it is, while one of
    // 12 gets the interface font at 11.
    return label.getFont().getHeight() > 12.0f ? label.getFont() : getPluginFont (11.0f, false);
}

void CustomLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // During editing the label's text editor shows the text, so drawing it here as well would
    // double it.
    if (label.isBeingEdited())
        return;

    const auto ink = label.findColour (juce::Label::textColourId);
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());

    g.setColour (label.isEnabled() ? ink : ink.withMultipliedSaturation (0.3f).withMultipliedBrightness (0.5f));
    g.setFont (getLabelFont (label));
    // One line is allowed for each full 12 pixels of height, and at least one: an area 30 high
    // takes two lines, and one 10 high, where the division gives 0, still takes one.
    g.drawFittedText (label.getText(), area, label.getJustificationType(),
                      std::max (1, area.getHeight() / labelLineHeight), label.getMinimumHorizontalScale());
}

void CustomLookAndFeel::drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics& g, const juce::Path& path,
                                                  juce::Image&)
{
    // The shadow is drawn first, so that the filled shape covers the part of it that lies inside
    // the outline.
    juce::DropShadow (black (0.6f), 18, { 0, 4 }).drawForPath (g, path);

    g.setColour (colour (Role::surface));
    g.fillPath (path);
    g.setColour (colour (Role::outline).brighter (0.2f));
    g.strokePath (path, juce::PathStrokeType (1.0f));
}

int CustomLookAndFeel::getCallOutBoxBorderSize (const juce::CallOutBox&)
{
    // The margin on each side of the content, where the arrow and the shadow find room. It adds to
    // the box's size: content 200 wide makes a box 232 wide, unless the arrow is longer than this
    // margin.
    return 16;
}

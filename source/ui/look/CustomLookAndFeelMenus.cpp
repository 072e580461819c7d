// Popup menus and combo boxes.

#include "ui/look/Palette.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"

namespace
{
// The first match wins, so a ticked item takes the bright accent whether or not it is active or
// highlighted.
juce::Colour itemInk (bool isActive, bool isHighlighted, bool isTicked)
{
    if (isTicked)
        return colour (Role::accentBright);

    if (! isActive)
        return colour (Role::dimText).withAlpha (0.4f);

    return colour (Role::text).withAlpha (isHighlighted ? 1.0f : 0.85f);
}
} // namespace

void CustomLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (colour (Role::well));
    g.setColour (colour (Role::outline));
    g.drawRect (0, 0, width, height);
}

// The icon and the item's own text colour are left unnamed, so setting them on a menu item changes
// nothing here.
void CustomLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                           const juce::String& text, const juce::String& shortcutKeyText,
                                           const juce::Drawable*, const juce::Colour*)
{
    const auto row = area.toFloat().reduced (4.0f, 1.0f);
    const auto middle = row.getCentreY();

    if (isSeparator)
    {
        g.setColour (colour (Role::outline).withAlpha (0.6f));
        // The row is already 4 in from the area, so the line starts 12 in from each side. It is
        // moved to half a unit above the middle before its height becomes 1, which centres it.
        g.fillRect (row.reduced (8.0f, 0.0f).withY (middle - 0.5f).withHeight (1.0f));
        return;
    }

    // An inactive item gets no highlight, since it can't be chosen.
    if (isHighlighted && isActive)
        shapes::fillRounded (g, row, 4.0f, colour (Role::accent).withAlpha (0.18f));

    // The tick is a bar from 3 to 5 within the row, clear of the text, which starts at 12.
    if (isTicked)
        shapes::fillRounded (g, { row.getX() + 3.0f, middle - 6.0f, 2.0f, 12.0f }, 1.0f, colour (Role::accent));

    // The shortcut and the label share this box. The wider trim keeps both clear of the submenu
    // arrow, which spans 12 to 8 from the row's right edge.
    const auto box = row.withTrimmedLeft (12.0f).withTrimmedRight (hasSubMenu ? 22.0f : 10.0f);
    ::drawLabel (g, shortcutKeyText, box, getPluginFont (10.5f, false), colour (Role::dimText),
                 juce::Justification::centredRight);
    ::drawLabel (g, text, box, getPluginFont (12.0f, isTicked), itemInk (isActive, isHighlighted, isTicked));

    if (hasSubMenu)
    {
        const auto x = row.getRight() - 12.0f;
        g.setColour (colour (isHighlighted ? Role::text : Role::dimText));
        shapes::fillTriangle (g, { x, middle - 4.0f }, { x, middle + 4.0f }, { x + 4.0f, middle });
    }
}

// The inset of 16 equals the item row's 4 plus its text's 12, so headers line up with the items
// below. Trimming the top moves the name down, away from the group before.
void CustomLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                    const juce::String& sectionName)
{
    ::drawLabel (g, sectionName, area.toFloat().reduced (16.0f, 0.0f).withTrimmedTop (6.0f), getPluginFont (9.5f, true),
                 colour (Role::dimText));
}

// JUCE's stock item sizing measures text with this font, so its size should stay that of the
// labels in drawPopupMenuItem.
juce::Font CustomLookAndFeel::getPopupMenuFont()
{
    return getPluginFont (12.0f, false);
}

void CustomLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX,
                                      int buttonY, int buttonW, int buttonH, juce::ComboBox&)
{
    constexpr float radius = 5.0f;
    const juce::Colour face (0xff2d3038), border (0xff454550);
    const auto box = juce::Rectangle<int> (width, height).toFloat().reduced (1.0f);

    shapes::fillRounded (g, box, radius, face);
    // The sheen's gradient ends at the box's centre with no opacity left. A gradient keeps its
    // last colour past its end, so filling the whole box leaves the lower half as it was.
    g.setGradientFill (shapes::verticalGradient (box.withBottom (box.getCentreY()), white (0.06f), white (0.0f)));
    g.fillRoundedRectangle (box, radius);
    g.setColour (isButtonDown ? colour (Role::accent).withAlpha (0.5f) : border);
    g.drawRoundedRectangle (box, radius, 1.0f);

    const auto arrow = juce::Rectangle<int> (buttonX, buttonY, buttonW, buttonH).toFloat().getCentre();
    g.setColour (isButtonDown ? colour (Role::accent) : colour (Role::dimText).brighter (0.3f));
    // The vertical offsets, twice -1.5 and once 3, add up to zero, which puts the triangle's
    // centre of mass on the button's centre.
    shapes::fillTriangle (g, arrow.translated (-4.0f, -1.5f), arrow.translated (4.0f, -1.5f),
                          arrow.translated (0.0f, 3.0f));
}

juce::Font CustomLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return getPluginFont (12.0f, false);
}

void CustomLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The text runs from 8 to 16 short of the right edge: a box 120 wide gives 8 to 104. The font
    // is set here too, so a change to getComboBoxFont does not reach this label.
    label.setBounds (8, 0, box.getWidth() - 24, box.getHeight());
    label.setFont (getPluginFont (11.0f, false));
    label.setJustificationType (juce::Justification::centredLeft);
}

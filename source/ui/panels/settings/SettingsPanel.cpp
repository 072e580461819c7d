/*
 * Lays out the settings at fixed positions and handles clicks on them. Small functions return the
 * rectangle of each control; the constructor registers these as hotspots, and painting asks for
 * the same ones to place and light the controls. Preferences live in UiPrefs and are saved as soon
 * as they change. The averaging time is different: the panel holds it in a member and passes a new
 * choice to its owner. The two links close the panel before they act.
 */
#include "ui/panels/settings/SettingsPanel.h"

#include "ui/look/Palette.h"
#include "ui/look/Pointer.h"
#include "ui/look/Shapes.h"
#include "ui/look/Text.h"
#include "ui/look/UiPrefs.h"
#include "ui/panels/popup/ScaledCallout.h"
#include "ui/panels/settings/SettingsControls.h"

namespace
{
using Area = HotspotPanel::Area;

// Logical units. The positions below are absolute within this size, so moving or adding a row
// means adjusting those under it by hand.
constexpr float panelWidth = 272.0f, panelHeight = 338.0f;
constexpr float margin = 4.0f, textInset = 6.0f;

/** A row across the panel, within its margins. */
Area band (float top, float height)
{
    return { margin, top, panelWidth - 2.0f * margin, height };
}

Area swatchBounds (int palette)
{
    // Swatches are 32 apart and 28 wide, so they leave gaps of 4: the third starts at 70 + 2 * 32
    // = 134.
    return { 70.0f + 32.0f * (float) palette, 27.0f, 28.0f, 28.0f };
}

constexpr int segmentCount = 3;

struct OptionRow
{
    static constexpr float titleWidth = 78.0f;

    Area bounds() const { return band (top, 30.0f); }
    // The title's share is cut from the left, which leaves the group from 82 to 268.
    Area group() const { return bounds().withTrimmedLeft (titleWidth).reduced (0.0f, 4.0f); }

    Area segment (int index) const
    {
        // The group is 186 wide, so a segment is 62 and the last one starts at 82 + 124 = 206.
        const auto width = group().getWidth() / segmentCount;
        return group().withWidth (width).translated ((float) index * width, 0.0f);
    }

    // The rows are filled in by position, so the order of these members matters.
    float top;
    const char* title;
    std::array<const char*, segmentCount> labels;
};

constexpr OptionRow averageRow { 72.0f, "Average", { "1.5 s", "4 s", "8 s" } };
constexpr OptionRow textSizeRow { 102.0f, "Text size", { "Normal", "Large", "Larger" } };

struct ToggleRow
{
    Area bounds() const { return band (top, 36.0f); }
    // A reference into the live preferences, so a write through it changes the setting itself.
    bool& flag() const { return UiPrefs::get().*preference; }

    float top;
    const char* title;
    const char* subtitle;
    // Names the member and not its value, which lets the table be constexpr while the preferences
    // change.
    bool UiPrefs::*preference;
};

constexpr ToggleRow toggleRows[] = {
    { 148.0f, "Tips", "The verdict in words: what to do", &UiPrefs::tips },
    { 186.0f, "Hover help", "Explain whatever is under the mouse", &UiPrefs::hoverHelp },
    { 224.0f, "Vazar", "PEAK and LUFS at the right", &UiPrefs::vazar },
    { 262.0f, "Legends", "The colour keys on the graphs", &UiPrefs::legends },
};

constexpr float dividerTops[] = { 140.0f, 302.0f };

Area tourLink()
{
    // Ends at the middle of the panel: 4 to 136.
    return band (306.0f, 24.0f).withRight (panelWidth / 2.0f);
}

Area rateLink()
{
    // withX() moves the area and keeps its width, so this is the other half, 136 to 268.
    return tourLink().withX (panelWidth / 2.0f);
}

void paintTitle (juce::Graphics& g, const juce::String& title, Area box,
                 juce::Justification justification = juce::Justification::centredLeft)
{
    drawLabel (g, title, box, boldFont (12.0f), colour (Role::text), justification);
}

void paintNote (juce::Graphics& g, const juce::String& note, Area box, juce::Justification justification)
{
    drawLabel (g, note, box, regularFont (10.0f), colour (Role::dimText), justification);
}
} // namespace

template <typename Value>
void SettingsPanel::changePreference (Value& preference, Value value)
{
    // Stored and saved before onChange is called, so a listener that reads UiPrefs finds the new
    // value.
    preference = value;
    UiPrefs::get().save();
    repaint();
    juce::NullCheckedInvocation::invoke (onChange);
}

SettingsPanel::SettingsPanel()
{
    setSize ((int) panelWidth, (int) panelHeight);

    // The palette is captured by value, since each hotspot outlives its turn of the loop.
    for (int palette = 0; palette < paletteCount; ++palette)
        addHotspot (swatchBounds (palette), [this, palette] { changePreference (UiPrefs::get().palette, palette); });

    for (int index = 0; index < segmentCount; ++index)
    {
        addHotspot (averageRow.segment (index), [this, index] { chooseAverage (index); });
        addHotspot (textSizeRow.segment (index), [this, index] { changePreference (UiPrefs::get().textSize, index); });
    }

    // The whole row is the target, not just its switch. The value is read at the click, so each
    // click flips the current state.
    for (const auto& row : toggleRows)
        addHotspot (row.bounds(), [this, row] { changePreference (row.flag(), ! row.flag()); });

    addHotspot (tourLink(), [this] { followLink (onTour); });
    addHotspot (rateLink(), [this] { followLink (onRate); });
}

SettingsPanel::~SettingsPanel()
{
    // Called from the destructor, so it comes however the panel was closed, and the panel is
    // already on its way out by then.
    juce::NullCheckedInvocation::invoke (onClosed);
}

void SettingsPanel::chooseAverage (int choice)
{
    // Kept only in this member and handed to onAverage; nothing is written to UiPrefs here.
    average = choice;
    repaint();
    juce::NullCheckedInvocation::invoke (onAverage, choice);
}

void SettingsPanel::followLink (const std::function<void()>& action)
{
    const auto copy = action; // opening a browser can run the message loop, which deletes a dismissed panel
    dismissCallout (*this);
    juce::NullCheckedInvocation::invoke (copy);
}

void SettingsPanel::hoverMoved (Area, Area to)
{
    // An empty area means that the pointer is over no hotspot. The repaint is needed because hover
    // is looked up while painting.
    pointer::showHand (*this, ! to.isEmpty());
    repaint();
}

void SettingsPanel::paint (juce::Graphics& g)
{
    drawLabel (g, "DISPLAY", band (2.0f, 18.0f), boldFont (10.0f), colour (Role::dimText));
    paintColourRow (g);
    paintOptionRows (g);
    paintToggleRows (g);
    paintLink (g, tourLink(), "Show the tour again", juce::Justification::centredLeft);
    paintLink (g, rateLink(), "Rate Auralyx", juce::Justification::centredRight);

    g.setColour (colour (Role::outline));

    for (const auto top : dividerTops)
        g.fillRect (band (top, 1.0f));
}

void SettingsPanel::paintColourRow (juce::Graphics& g) const
{
    const auto saved = UiPrefs::get().paletteIndex();
    // The name beside the swatches is the saved palette's until another swatch is hovered, so a
    // colour can be identified before it is picked.
    auto named = saved;

    paintTitle (g, "Colour", band (26.0f, 30.0f));

    for (int palette = 0; palette < paletteCount; ++palette)
    {
        const auto hovered = isHovered (swatchBounds (palette));
        settingsControls::paintSwatch (g, swatchBounds (palette).getCentre(), palette, palette == saved, hovered);

        if (hovered)
            named = palette;
    }

    // Starts at 74 to line up with the first disc, whose centre is at 84 and whose radius is 10.
    paintNote (g, palettes[(std::size_t) named].name, band (56.0f, 16.0f).withLeft (74.0f),
               juce::Justification::centredLeft);
}

void SettingsPanel::paintOptionRows (juce::Graphics& g) const
{
    for (const auto& [row, choice] :
         { std::pair (averageRow, average), std::pair (textSizeRow, UiPrefs::get().textSize) })
    {
        // Keeps one segment lit whatever number comes in: -1 shows the first and 7 the last.
        const auto chosen = std::clamp (choice, 0, segmentCount - 1);
        paintTitle (g, row.title, row.bounds());
        settingsControls::paintSegmentGroup (g, row.group());

        for (int index = 0; index < segmentCount; ++index)
            settingsControls::paintSegment (g, row.segment (index), row.labels[(std::size_t) index], index == chosen,
                                            isHovered (row.segment (index)));
    }
}

void SettingsPanel::paintToggleRows (juce::Graphics& g) const
{
    constexpr float switchWidth = 34.0f, switchHeight = 18.0f, titleShare = 0.55f;

    for (const auto& row : toggleRows)
    {
        if (isHovered (row.bounds()))
            shapes::fillRounded (g, row.bounds().expanded (2.0f, 0.0f), 6.0f,
                                 colour (Role::surfaceLit).withAlpha (0.5f));

        // The switch is cut off first, so neither line of text has room beneath it.
        auto text = row.bounds().reduced (textInset, 0.0f);
        const auto track = text.removeFromRight (switchWidth).withSizeKeepingCentre (switchWidth, switchHeight);

        // Of a row 36 high, the title gets 19.8 and the subtitle 16.2. Bottom and top alignment
        // bring the two lines together at the split.
        paintTitle (g, row.title, text.removeFromTop (titleShare * text.getHeight()), juce::Justification::bottomLeft);
        paintNote (g, row.subtitle, text, juce::Justification::topLeft);
        settingsControls::paintSwitch (g, track, row.flag());
    }
}

void SettingsPanel::paintLink (juce::Graphics& g, Area bounds, const juce::String& text,
                               juce::Justification justification) const
{
    // The text is inset but the hover test uses the full bounds, which must equal the registered
    // hotspot.
    drawLabel (g, text, bounds.reduced (textInset, 0.0f), boldFont (11.5f),
               colour (Role::highlight).brighter (isHovered (bounds) ? 0.6f : 0.3f), justification);
}

/*
 * Gives the controls their bounds by cutting strips off one rectangle. Bands splits the window
 * into rows, and layoutChildren passes these to the functions for header, body and panel. The
 * order of the cuts matters: each takes from what the earlier ones left. Case uses Bands too, so
 * its header edge agrees with the layout.
 */
#include "ui/editor/layout/Layout.h"

#include "ui/editor/Controls.h"

namespace
{
using Area = juce::Rectangle<int>;

/** The lane menu and the artist link, centred as a pair. When they do not fit, the link gets two fifths at most. */
void layoutComparison (Controls& controls, Area zone)
{
    constexpr int height = 28, gap = 10, narrowestMenu = 40;

    zone.removeFromLeft (8);
    const auto room = zone.getWidth();
    auto menuWidth = controls.laneMenu.preferredWidth();
    auto linkWidth = controls.artistLink.preferredWidth();

    if (menuWidth + gap + linkWidth > room)
    {
        // With room for 300 and wishes of 200 and 150, the link gets 2 * 290 / 5 = 116 and the
        // menu 174. A link that wants less than its share keeps its own width, and the menu takes
        // the rest.
        linkWidth = juce::jlimit (0, linkWidth, 2 * (room - gap) / 5);
        menuWidth = std::max (narrowestMenu, room - linkWidth - gap);
    }

    const auto x = zone.getX() + room / 2 - (menuWidth + gap + linkWidth) / 2;
    const auto y = zone.getCentreY() - height / 2;
    controls.laneMenu.setBounds (x, y, menuWidth, height);
    controls.artistLink.setBounds (x + menuWidth + gap, y, linkWidth, height);
}

void layoutHeader (Controls& controls, Area header)
{
    constexpr int gearSide = 30, roomForOthers = 394;

    auto& brand = controls.brandBlock;
    const auto switchWidth = controls.modeSwitch.getPreferredWidth();
    // Measured with the brand's full width, whatever is shown now, so the choice cannot flip back
    // and forth.
    brand.setCompact (header.getWidth() - switchWidth - brand.preferredWidth (false) < roomForOthers);
    brand.setBounds (header.removeFromLeft (brand.preferredWidth (brand.isCompact())));

    auto right = header.reduced (14, 13);
    // The strip is only 26 high after the margins, so the gear is centred over it at its full 30.
    controls.settingsButton.setBounds (right.removeFromRight (gearSide).withSizeKeepingCentre (gearSide, gearSide));
    right.removeFromRight (10);
    controls.modeSwitch.setBounds (right.removeFromRight (switchWidth));

    // Needs the switch in place, as the pair sits between it and the brand.
    layoutComparison (controls, header.withRight (controls.modeSwitch.getX() - 12));
}

void layoutPrompts (Controls& controls, Area display)
{
    constexpr int height = 54;

    const auto toastWidth = juce::jlimit (0, 480, display.getWidth() - 32);
    controls.modeToast.setBounds (display.getCentreX() - toastWidth / 2, display.getY() + 12, toastWidth, height);
    controls.ratingCard.setBounds (display.reduced (14).removeFromBottom (height).removeFromRight (452));
}

void layoutBody (Controls& controls, Area body, bool hasVazar)
{
    body = body.withTrimmedTop (8).reduced (12, 0);
    controls.tabBar.setBounds (body.removeFromBottom (40));
    // Set before the column is cut off, so the rim encloses it along with the displays.
    controls.caseLayer.setWell (body);

    if (hasVazar)
        controls.vazarColumn.setBounds (body.removeFromRight (84));

    for (auto* display : controls.displays)
        display->setBounds (body);

    controls.startHint.setBounds (body);
    layoutPrompts (controls, body);
}

void layoutPanel (Controls& controls, const Bands& bands)
{
    auto row = bands.verdictRow;
    controls.scoreDial.setBounds (row.removeFromRight (250).reduced (16, 0));
    controls.verdictBlock.setBounds (row.reduced (18, 8));
    // Must follow the verdict block, whose bounds it reads.
    placeRangeSwitch (controls);
    controls.helpRow.setBounds (bands.helpRow);
    controls.promotionCard.setBounds (bands.footer.reduced (16, 2).removeFromTop (48));
}
} // namespace

Bands::Bands (Area window, const Appearance& appearance)
{
    constexpr int headerHeight = 52, footerHeight = 62, gapUnderVerdict = 2;

    const auto verdictHeight = appearance.tips ? 116 : 78;
    const auto helpHeight = appearance.hoverHelp ? 16 : 0;

    body = window;
    header = body.removeFromTop (headerHeight);
    // The lower rows are cut from the bottom up. In a window 700 high with tips and hover help the
    // body keeps 700 - 52 - 62 - 16 - 118 = 452; without them, 506.
    footer = body.removeFromBottom (footerHeight);
    helpRow = body.removeFromBottom (helpHeight);
    verdictRow = body.removeFromBottom (verdictHeight + gapUnderVerdict).removeFromTop (verdictHeight);
}

void layoutChildren (Controls& controls, const Appearance& appearance)
{
    const Bands bands (controls.getLocalBounds(), appearance);

    controls.caseLayer.setBounds (controls.getLocalBounds());
    layoutHeader (controls, bands.header);
    layoutBody (controls, bands.body, appearance.vazar);
    layoutPanel (controls, bands);
}

void placeRangeSwitch (Controls& controls)
{
    constexpr int height = 22;

    const auto width = controls.rangeSwitch.getPreferredWidth();
    auto& block = controls.verdictBlock;
    // The context row is in the block's own coordinates, so the block's top is added.
    controls.rangeSwitch.setBounds (block.getRight() - width,
                                    block.getY() + block.getContextRow().getCentreY() - height / 2, width, height);
    block.setReservedWidth ((float) width);
}

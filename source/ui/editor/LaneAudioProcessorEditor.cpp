/*
 * Keeps the window in step with the processor by polling. Each frame runs onFrame(), which follows
 * outside changes, recomputes, animates and finally sets the pace of the next frames. New results
 * travel from recompute() to the note, the song figures and the shown tab; hidden tabs wait until
 * showTab() feeds them. User actions and settings use the same path with a forced recompute.
 */
#include "ui/editor/LaneAudioProcessorEditor.h"

#include "analysis/diagnostics/Log.h"
#include "analysis/TimeStamp.h"
#include "grading/advice/Advice.h"
#include "ui/editor/help/HoverText.h"
#include "ui/editor/layout/Sizing.h"
#include "ui/editor/results/Panel.h"

LaneAudioProcessorEditor::LaneAudioProcessorEditor (LaneAudioProcessor& processorToShow)
    : AudioProcessorEditor (processorToShow),
      plugin (processorToShow)
{
    constexpr auto widths = InstanceSettings::widthRange;
    constexpr auto heights = InstanceSettings::heightRange;

    setOpaque (true);
    setWantsKeyboardFocus (true);
    setLookAndFeel (&lookAndFeel);
    addAndMakeVisible (controls);
    // Also listens to all nested children, so that mouseMove() can give a hover text for any
    // control.
    addMouseListener (this, true);

    wireHeader();
    wirePanel();
    wirePrompts();
    frameRate.onLog = [this] (const juce::String& line) { log (line); };

    // The size comes first: setting the limits resizes the window, which stores its size.
    setSize (plugin.uiWidth, plugin.uiHeight);
    setResizable (true, false);
    setResizeLimits (widths.minimum, heights.minimum, widths.maximum, heights.maximum);

    plugin.setEditorOpen (true);
    applySettings();
    syncHeader();
    showTab (tabs::fromIndex (plugin.activeTab));

    // Started last, once the callbacks, the layout and the first tab are in place for onFrame().
    frameDriver.emplace (
        *this, [this] (double nowMs) { onFrame (nowMs); }, FrameRatePolicy::fullRate);
}

LaneAudioProcessorEditor::~LaneAudioProcessorEditor()
{
    // The size menu and the search field's own would go on drawing with this window's look-and-feel.
    juce::PopupMenu::dismissAllActiveMenus();

    usage.commitUsage();
    plugin.setEditorOpen (false);
    removeMouseListener (this);
    // The look-and-feel is a member and is destroyed before the base class, which must not be left
    // pointing at it.
    setLookAndFeel (nullptr);
}

void LaneAudioProcessorEditor::log (const juce::String& line) const
{
    diag::log (diag::Topic::host, plugin.logTag() + line);
}

//==============================================================================
void LaneAudioProcessorEditor::onFrame (double nowMs)
{
    constexpr juce::uint32 hearingMs = 250;
    constexpr unsigned framesPerSync = 4;

    // The first frame has no predecessor, so its gap is 0 and the frame rate policy leaves it out
    // of the host's load.
    const auto gapMs = frameCounter > 0 ? nowMs - frameMs : 0.0;
    frameMs = nowMs;

    tour.advance (nowMs);
    usage.addFrame (nowMs, gapMs, isWithinLast (hearingMs, plugin.lastSignalMs()));

    // During the tour the ask is not even taken, so the card does not cover it.
    if (getTour() == nullptr && usage.takeRatingAsk())
        controls.ratingCard.show();

    // Frames 0, 4, 8 and so on, which is about 15 times a second at 60 fps.
    if (frameCounter++ % framesPerSync == 0)
    {
        syncHeader();
        note.update (nowMs, getTour() != nullptr);
    }

    recompute (false);
    animateMeters();
    controls.scoreDial.advance (nowMs);
    feeds.advance (shownTab(), nowMs);
    paceFrames (gapMs);
}

/** Follows changes made outside this window: automation, a restored state, another window's settings. */
void LaneAudioProcessorEditor::syncHeader()
{
    controls.laneMenu.setCurrent (plugin.currentLaneIndex());
    controls.rangeSwitch.setSelected (plugin.tolerance, false);
    controls.modeSwitch.setSelected (plugin.rawMode ? Controls::rawSegment : Controls::processedSegment, false);
    controls.toneDisplay.setAveragingSeconds (plugin.toneAverageSeconds());

    // Only a real difference calls showTab(), which would otherwise push the tab again on every
    // sync.
    if (const auto tab = tabs::fromIndex (plugin.activeTab); tab != shownTab())
        showTab (tab);

    if (appearance != Appearance::of (UiPrefs::get()))
        applySettings();
}

// Without force, the results decide whether there is anything new; if not, no control is touched.
void LaneAudioProcessorEditor::recompute (bool force)
{
    if (! results.recompute (force))
        return;

    controls.artistLink.setArtist (results.overlay() != nullptr ? results.overlay()->name : juce::String());
    controls.startHint.setRaw (plugin.rawMode);
    note.hear (results.verdict(), results.hints(), plugin.rawMode);
    pushSongFigures (controls, results.verdict());
    pushShownTab();
}

void LaneAudioProcessorEditor::pushShownTab()
{
    pushPanel (controls, results, shownTab());
    feeds.pushDisplay (shownTab(), frameMs);
    controls.helpRow.setTip (appearance.tips ? placementTip (shownTab(), plugin.rawMode, results.hasBeat()) : "");
}

// The processor's tab and the tab bar must change together. If activeTab kept the old value, the
// next syncHeader() would switch back, and pushShownTab() takes its tab from the bar.
void LaneAudioProcessorEditor::showTab (TabId tab)
{
    plugin.activeTab = (int) tabs::index (tab);
    controls.tabBar.setSelected (tab, false);
    feeds.pushReference (tab); // while it is still hidden, so that it does not ease in from an older lane

    for (const auto each : tabs::all)
        controls.display (each).setVisible (each == tab);

    pushShownTab();
}

void LaneAudioProcessorEditor::animateMeters()
{
    constexpr float visibleMoveDb = 0.05f;
    using Meter = VazarColumn::Meter;

    auto& column = controls.vazarColumn;
    meters.animateMeters (frameMs, plugin.getLevels(), plugin.framesReceived());

    // Compares with the level the column holds, not with the last frame, so slow movement adds up:
    // at 0.02 dB a frame, the third frame passes the limit.
    if (std::abs (meters.peakDb - column.getLevel (Meter::peak)) > visibleMoveDb
        || std::abs (meters.loudnessDb - column.getLevel (Meter::loudness)) > visibleMoveDb)
        column.setLevels (meters.peakDb, meters.loudnessDb);
}

void LaneAudioProcessorEditor::paceFrames (double gapMs)
{
    // There is no driver during the constructor or after stopFrameClock(), when the caller sets
    // the pace.
    if (! frameDriver)
        return;

    frameRate.addFrame ({ frameMs, gapMs, frameDriver->vblankPeriodMs(), controls.display (shownTab()).getPaintMs(),
                          shownTab(), getLocalBounds() });
    // 62 fps becomes an interval of about 16.1 ms, and 31 fps one of about 32.3 ms.
    frameDriver->targetIntervalMs = 1000.0 / frameRate.framesPerSecond();
}

//==============================================================================
void LaneAudioProcessorEditor::applySettings()
{
    // The new appearance is stored at once, so syncHeader() finds no difference next time. The old
    // one is kept to see whether the text size changed, as only that may resize the window.
    const auto before = std::exchange (appearance, Appearance::of (UiPrefs::get()));

    if (appearance.textSize != before.textSize)
        setBounds (sizing::withRoomForText (getBounds(), appearance.textSize));

    setActivePalette (appearance.palette);
    lookAndFeel.refreshColours();
    sendLookAndFeelChange();

    controls.verdictBlock.setTips (appearance.tips);
    controls.vazarColumn.setVisible (appearance.vazar);
    controls.helpRow.setHoverText ({});
    // Called directly, because setBounds() does so only when the size changes, while other
    // settings can also alter the layout.
    resized();
    recompute (true);
    repaint();
}

// Stores the size for the next window, then lays the controls out in logical units: 1200 pixels at
// a zoom of 1.5 make 800 units, which the transform scales back up. The zoom must be known before
// any of the layout.
void LaneAudioProcessorEditor::resized()
{
    plugin.uiWidth = InstanceSettings::widthRange.clamp (getWidth());
    plugin.uiHeight = InstanceSettings::heightRange.clamp (getHeight());

    zoom = sizing::zoomFor (getLocalBounds(), appearance.textSize);
    controls.setTransform (juce::AffineTransform::scale (zoom));
    controls.setBounds ((getLocalBounds().toFloat() / zoom).toNearestInt());
    layoutChildren (controls, appearance);

    popup.layOut();
    sizer.layOut();
    tour.layOut();
}

void LaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    background.paint (g, *this, controls, appearance, zoom);
}

void LaneAudioProcessorEditor::paintOverChildren (juce::Graphics& g)
{
    constexpr float cornerRadius = 12.0f;

    // Drawn after the children so that they cannot cover the rounded corners. The window is
    // opaque, so the corners need a colour of their own.
    paintCorners (g, getLocalBounds().toFloat(), cornerRadius * zoom, black());
    sizer.paintBadge (g);
}

//==============================================================================
bool LaneAudioProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    if (auto* overlay = getTour())
        return overlay->keyPressed (key);

    // The key 1 gives place 0, and 0 gives -1, which the range check rejects along with places
    // past the last tab. Returning false leaves the key to others.
    const auto place = key.getKeyCode() - '1';

    if (key.getModifiers().isAnyModifierKeyDown() || ! juce::isPositiveAndBelow (place, tabs::count))
        return false;

    showTab (tabs::fromIndex (place));
    return true;
}

void LaneAudioProcessorEditor::mouseMove (const juce::MouseEvent& event)
{
    const HoverText texts { controls, sizer.grip, results, laneLabelFor (plugin.currentLane()),
                            sigmaLabel (plugin.tolerance) };
    controls.helpRow.setHoverText (texts.hoverTextFor (event));
}

void LaneAudioProcessorEditor::mouseExit (const juce::MouseEvent&)
{
    controls.helpRow.setHoverText ({});
}

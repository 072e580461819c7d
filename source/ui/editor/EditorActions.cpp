// The window's side of what the user does: each control's callback, and where it leads.

#include "ui/editor/LaneAudioProcessorEditor.h"
#include "ui/editor/results/Panel.h"
#include "ui/panels/picker/Pickers.h"
#include "ui/panels/prompts/Review.h"
#include "ui/panels/settings/SettingsPanel.h"

// The callbacks capture the window, which owns the controls that hold them.
void LaneAudioProcessorEditor::wireHeader()
{
    controls.settingsButton.onClick = [this] { showSettings(); };
    controls.modeSwitch.onChange = [this] (int segment) { chooseMode (segment == Controls::rawSegment); };
    controls.laneMenu.onOpenPicker = [this] { showLanePicker(); };

    controls.laneMenu.onStep = [this] (int step)
    {
        // Without any lanes there is nothing to step to, so the step is ignored.
        if (const auto count = (int) plugin.references.lanes.lanes.size(); count > 0)
            chooseLane (laneAfterStep (plugin.currentLaneIndex(), step, count));
    };

    controls.artistLink.onClick = [this] { showArtistPicker(); };
    controls.artistLink.onClear = [this] { setArtistOverlay ({}); };
    // Only the children are laid out again; the window keeps its size.
    controls.artistLink.onLayoutChange = [this] { layoutChildren (controls, appearance); };
}

void LaneAudioProcessorEditor::wirePanel()
{
    // The tab bar and the score dial get the same callback, so both change tabs through showTab().
    controls.tabBar.onChange = controls.scoreDial.onTab = [this] (TabId tab) { showTab (tab); };
    controls.scoreDial.onReset = [this] { resetAnalysis(); };
    controls.verdictBlock.onRowsChanged = [this] { placeRangeSwitch (controls); };
    controls.promotionCard.onHover = [this] (bool hovered) { pushPreview (controls, results, shownTab(), hovered); };

    controls.rangeSwitch.onChange = [this] (int segment)
    {
        // The segment's index is the tolerance itself: the first segment, labelled with one sigma,
        // stores 0.
        plugin.tolerance = segment;
        recompute (true);
    };
}

// The note decides what is shown and the toast only displays it. That is why closing the toast
// goes to the note, which hides it again through onClear.
void LaneAudioProcessorEditor::wirePrompts()
{
    note.onChange = [this] (NoteKind kind) { controls.modeToast.show (kind); };
    note.onClear = [this] { controls.modeToast.hideAtOnce(); };
    note.onLog = [this] (const juce::String& line) { log (line); };

    // A note or a popup would compete with the tour, so both go before it opens.
    tour.onOpen = [this]
    {
        note.clear();
        popup.close();
    };

    controls.modeToast.onClose = [this] { note.close(); };
    controls.modeToast.onAction = [this] (bool raw)
    { controls.modeSwitch.setSelected (raw ? Controls::rawSegment : Controls::processedSegment, true); };
    controls.ratingCard.onRate = [] (int stars) { review::openPage (review::askSlug, stars); };
}

// The processor has to know the new lane before the forced recompute. The menu is set here as
// well, rather than waiting for the next syncHeader().
void LaneAudioProcessorEditor::chooseLane (int index)
{
    plugin.selectLane (index);
    controls.laneMenu.setCurrent (index);
    recompute (true);
}

void LaneAudioProcessorEditor::chooseMode (bool raw)
{
    // Logged before the note is cleared, because the line tells whether a note was showing at the
    // time.
    log (juce::String ("mode ") + (raw ? "RAW" : "PROCESSED")
         + (note.getShown() != NoteKind::none ? " (from the note)" : ""));
    note.clear();
    plugin.rawMode = raw;
    recompute (true);
}

// An empty key is what the link's clear action passes.
void LaneAudioProcessorEditor::setArtistOverlay (const juce::String& key)
{
    plugin.setArtistOverlay (key);
    recompute (true);
}

// Clears all displays, not just the shown one, so that no hidden tab comes back with its old
// contents. Dismissed notes are forgotten too, and the forced recompute fills the window again.
void LaneAudioProcessorEditor::resetAnalysis()
{
    plugin.requestReset();

    for (auto* display : controls.displays)
        display->clear();

    note.clear();
    plugin.dismissedNotes = 0;
    log ("RESET");
    recompute (true);
}

// The picker is moved into the popup, so its callbacks must be set before that. Its onClosed
// refers to the menu, which outlives the popup because controls is declared before it.
void LaneAudioProcessorEditor::showLanePicker()
{
    auto& menu = controls.laneMenu;
    auto picker = makeLanePicker (plugin.references.lanes, plugin.currentLaneIndex());
    picker->onLane = [this] (int index) { chooseLane (index); };
    picker->onClosed = [&menu] { menu.setPressed (false); };
    popup.show (std::move (picker), zoom, menu, menu.keyArea().toNearestInt());
}

void LaneAudioProcessorEditor::showArtistPicker()
{
    auto& link = controls.artistLink;
    // The picker gets the current overlay and the closest artists as they are now; later results
    // do not reach it through this call.
    auto picker = makeArtistPicker (plugin.references.lanes, plugin.currentLaneIndex(), HitStrands::instance(),
                                    plugin.getArtistOverlay(), results.closestArtists());
    picker->onPick = [this] (const juce::String& key) { setArtistOverlay (key); };
    picker->onClosed = [&link] { link.setPressed (false); };
    popup.show (std::move (picker), zoom, link, link.getLocalBounds());
}

// The panel changes settings through callbacks: appearance goes through applySettings(), whereas
// the averaging time needs no new results and goes straight to the processor.
void LaneAudioProcessorEditor::showSettings()
{
    auto& button = controls.settingsButton;
    auto panel = std::make_unique<SettingsPanel>();

    panel->average = plugin.toneAverage;
    panel->onChange = [this] { applySettings(); };
    panel->onTour = [this] { tour.startTour(); };
    panel->onRate = [] { review::openPage (review::settingsSlug); };
    panel->onClosed = [&button] { button.setActive (false); };

    panel->onAverage = [this] (int choice)
    {
        plugin.toneAverage = choice;
        // Passes the new averaging time to the tone display at once, instead of up to four frames
        // later.
        syncHeader();
    };

    popup.show (std::move (panel), zoom, button, button.getLocalBounds());
    button.setActive (true);
}

/*
 * Shows the recent take as a mirrored level envelope with tags for pops and clips, above the
 * checklist. takeData copies what painting needs out of the new data and raises a version number
 * when the checklist changes. The card, header and checklist are painted into a cached layer that
 * depends on this version, while envelope, tags and hover are painted over it on every call of
 * paintContent. Painting and hit testing build the same Layout from the area, so tags are found
 * where they are drawn.
 */
#include "ui/displays/recording/RecordingDisplay.h"

#include "ui/displays/common/History.h"
#include "ui/displays/common/PlotPainting.h"
#include "ui/displays/common/Runs.h"
#include "ui/look/Rendered.h"
#include "ui/look/UiPrefs.h"

namespace
{
constexpr int spanSeconds = 30;
constexpr size_t keptPoints = 320;

struct TagStyle
{
    const char* label;
    float width;
    const char* tipTitle;
    const char* tipDetail;
};

// Any kind other than pop is styled as a clip, so a new kind of event needs its own case here. The
// tip's detail ends in a comma because hoverAt appends the event's age.
TagStyle styleOf (const LaneVerdict::CoachEvent& event)
{
    if (event.kind == LaneVerdict::CoachEvent::Kind::pop)
        return { "P", 14.0f, "Plosive pop", "A low thump on a P or B, " };

    return { "CLIP", 30.0f, "Clipped", "The peaks were cut off, " };
}

void paintHeader (juce::Graphics& g, plot::Area header)
{
    drawLabel (g, "THIS TAKE", header, boldFont (8.5f), colour (Role::dimText));

    if (UiPrefs::get().legends)
        plot::paintAxisLabel (g, "P = plosive pop    CLIP = clipped    last " + juce::String (spanSeconds) + " s",
                              header, 1.0f, juce::Justification::centredRight);
}
} // namespace

RecordingDisplay::Layout::Layout (juce::Rectangle<float> display)
{
    display.removeFromTop (26.0f);
    // The card takes 30 percent of what is left under the top strip, within 84 to 130. A display
    // 400 high leaves 374, so the card gets 112.2 and the checklist's area the other 261.8 before
    // its margins.
    card = display.removeFromTop (juce::jlimit (84.0f, 130.0f, 0.3f * display.getHeight())).reduced (14.0f, 0.0f);
    checklist = display.reduced (24.0f, 6.0f);

    // Header, tag row and a small gap are cut from the top of the plot in turn, and the envelope
    // gets the rest: a card of 112.2 leaves 96.2 inside its margins and 64.2 for the plot.
    plot = card.reduced (12.0f, 8.0f);
    header = plot.removeFromTop (14.0f);
    tagRow = plot.removeFromTop (16.0f);
    plot.removeFromTop (2.0f);
}

void RecordingDisplay::takeData (const DisplayData& data)
{
    // The version moves only when a row really differs, so data that leaves the checklist as it
    // was does not make the cached layer stale.
    if (auto newChecks = checklistOf (data.verdict); newChecks != checks)
    {
        checks = std::move (newChecks);
        ++checksVersion;
    }

    events = data.verdict.coachEvents;
    points = history::newest (data.history, keptPoints);

    // The search starts at the unmeasured level, so the result stays there when no point is louder
    // or there are no points. The scale's top is then left as it was.
    auto loudestDb = unmeasuredLevelDb;

    for (const auto& point : points)
        loudestDb = std::max (loudestDb, point.rmsDb);

    if (loudestDb > unmeasuredLevelDb)
        levelTop.fit (loudestDb, isFresh());
}

bool RecordingDisplay::updateLayers (float scale)
{
    // The hash gathers what the cached picture depends on besides size and scale. Anything new
    // that paintCardAndChecklist reads must be added here, or the layer would go on showing the
    // old state.
    return layer.ensure (*this, area(), scale,
                         lane::hashCombine (0, checksVersion, activePalette(), UiPrefs::get().legends),
                         [this] (auto& g) { paintCardAndChecklist (g); });
}

void RecordingDisplay::paintCardAndChecklist (juce::Graphics& g) const
{
    const Layout layout (area());
    lane::paintFloorShade (g, area(), area().getHeight());
    plot::paintCard (g, layout.card);
    paintHeader (g, layout.header);
    paintChecklist (g, layout.checklist, checks);
}

juce::Rectangle<int> RecordingDisplay::scrollingPart() const
{
    // The checklist under the take's card changes only with new data.
    return Layout (area()).card.getSmallestIntegerContainer();
}

void RecordingDisplay::paintContent (juce::Graphics& g)
{
    const Layout layout (area());
    // The layer comes first because the rest is drawn over it; it also serves as the background of
    // the empty text.
    layer.draw (g);

    if (! hasTake())
    {
        plot::paintEmptyText (g, "Sing or play the take - pops and clips get tagged here as they happen", layout.plot,
                              10.0f);
        return;
    }

    paintEnvelope (g, layout);
    paintTags (g, layout);
    paintHover (g);
}

void RecordingDisplay::paintEnvelope (juce::Graphics& g, const Layout& layout) const
{
    constexpr float headroomDb = 2.0f, spanDb = 42.0f;

    const auto times = timeAxis (layout.plot, spanSeconds);
    const auto edge = [&] (int i)
    {
        const auto& point = points[(size_t) i];
        // The share of the half height falls from 1 at 2 dB above the top to 0 at 42 dB below
        // that. With a top of -10 dB, a point at -10 gives about 0.95, one at -29 gives 0.5, and
        // one at -50 or lower gives 0. The y returned is a distance from the centre line, not a
        // position.
        const auto share = clampUnit (1.0f - (levelTop.get() + headroomDb - point.rmsDb) / spanDb);
        return juce::Point (times.xOf (history::secondsOf (point.frameIndex)), share * layout.plot.getHeight() / 2.0f);
    };

    juce::Path envelope;
    // The bands of all runs gather in one path, which is then filled and outlined in a single
    // call.
    runs::forEachOfFrames (points, [&] (int first, int last)
                           { runs::addMirroredBand (envelope, first, last, layout.plot.getCentreY(), edge); });

    // The clip keeps the envelope inside the plot. It ends with this scope, so the tags above the
    // plot are not cut off.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (layout.plot.toNearestInt());

    const auto grey = colour (Role::lightGrey);
    plot::fillAndOutline (g, envelope, plot::cardColour().overlaidWith (grey.withAlpha (0.28f)), grey.withAlpha (0.7f));
}

juce::Rectangle<float> RecordingDisplay::tagBounds (const Layout& layout, const LaneVerdict::CoachEvent& event) const
{
    const auto width = styleOf (event).width;
    const auto left = timeAxis (layout.plot, spanSeconds).xOf (event.seconds) - width / 2.0f;

    // A tag is shown whole or not at all. The clip tag is 30 wide, so its event must lie at least
    // 15 px inside the plot's edges.
    if (left >= layout.plot.getX() && left + width <= layout.plot.getRight())
        return { left, layout.tagRow.getY(), width, 13.0f };

    return {};
}

void RecordingDisplay::paintTags (juce::Graphics& g, const Layout& layout) const
{
    constexpr float corner = 3.0f;

    const auto alert = colour (Role::alert);

    for (const auto& event : events)
    {
        const auto tag = tagBounds (layout, event);

        if (tag.isEmpty())
            continue;

        shapes::fillRounded (g, tag, corner, alert.withAlpha (0.22f));
        g.setColour (alert);
        g.drawRoundedRectangle (tag, corner, 1.0f);
        drawLabel (g, styleOf (event).label, tag, boldFont (8.5f), alert, juce::Justification::centred);
        g.setColour (alert.withAlpha (0.6f));
        plot::verticalLine (g, layout.plot, tag.getCentreX());
    }
}

Hover RecordingDisplay::hoverAt (juce::Point<float> position) const
{
    constexpr float lineReach = 5.0f, tagReach = 3.0f;

    if (! hasTake())
        return {};

    const Layout layout (area());

    // Tags are painted from first to last, so a later one covers an earlier one. Searching
    // backwards finds the one on top.
    for (auto event = events.rbegin(); event != events.rend(); ++event)
    {
        const auto tag = tagBounds (layout, *event);
        // For an empty tag the centre is 0 and this answer means nothing, hence the test of
        // isEmpty below.
        const auto onLine = layout.plot.contains (position) && std::abs (position.x - tag.getCentreX()) < lineReach;

        if (! tag.isEmpty() && (onLine || tag.expanded (tagReach).contains (position)))
            return { { styleOf (*event).tipTitle, styleOf (*event).tipDetail + agoText (event->seconds), true } };
    }

    return {};
}

/*
 * Chooses routing advice by sidechain status and host, and paints it as a small card. The status
 * picks the title and one of three tables, and the host picks the row. The body's line breaks then
 * decide the layout: a single line becomes a centred paragraph, several become rows of numbered
 * steps.
 */
#include "ui/displays/level/SidechainMessage.h"

#include "ui/displays/common/PlotPainting.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <span>

namespace
{
/** Each table ends with the text for any other host. */
struct HostText
{
    Host host;
    const char* text;
};

// Only hosts that need their own wording have a row here; a host such as REAPER falls through to
// the last one.
constexpr HostText whenSilent[] {
    { Host::proTools, "The Key Input is set, but nothing comes through. Turn up the send to that bus - new sends can "
                      "start at -inf - and check the beat is playing." },
    { Host::flStudio, "The sidechain is connected, but nothing comes through. Check the beat's insert is routed to "
                      "AURALYX and mapped to inputs 3-4." },
    { Host::other, "The sidechain is connected, but nothing comes through. Check the level of the send or route to "
                   "AURALYX, and that the beat is playing." },
};

constexpr HostText whenCarryingVocal[] {
    { Host::logic,
      "Set Side Chain at the top of this window to the beat's track. With None, Logic sends this vocal into it." },
    { Host::other,
      "What arrives on the sidechain is this vocal, not the beat. Send the beat to AURALYX's sidechain instead." },
};

// A body with line breaks is laid out as steps, so each of its lines has to begin with its number
// and a space. A row without line breaks is shown as a paragraph.
constexpr HostText whenMissing[] {
    { Host::flStudio, "1  Select the beat's mixer track.\n"
                      "2  Right-click the arrow under the vocal's track: Sidechain to this track.\n"
                      "3  FL's gear at the top-left of this window > Processing: send it to inputs 3-4." },
    { Host::logic, "Pick the beat's track or bus in the Side Chain menu at the top of this window." },
    { Host::abletonLive, "Open this device's sidechain section and pick the beat's track in Audio From." },
    { Host::steinberg,
      "Click Activate Side-Chain at the top of this window, then send the beat track to \"Auralyx - Side-Chain\"." },
    { Host::proTools, "Send the beat to a bus, then pick that bus in the Key Input menu at the top of this window." },
    { Host::reaper, "Send the beat to this track on channels 3-4 (the beat's Route button)." },
    { Host::studioOne, "Turn on Sidechain at the top of this window, then send the beat to it." },
    { Host::bitwig, "Pick the beat's track in this device's sidechain selector." },
    { Host::garageBand, "GarageBand can't send a beat to a plug-in. LEVEL still grades how your vocal level moves." },
    { Host::other,
      "Route the instrumental to Auralyx's sidechain and it shows where the beat covers your vocal, band by band." },
};

const char* textFor (Host host, std::span<const HostText> table)
{
    // The search stops one short of the end, so a host without a row yields the last entry instead
    // of an iterator past the table. This makes the pointer valid for every host, provided the
    // table isn't empty and keeps its general text last.
    return std::find_if (table.begin(), table.end() - 1, [host] (const auto& row) { return row.host == host; })->text;
}

void paintBodyText (juce::Graphics& g, const juce::String& text, plot::Area box, juce::Justification placing, int lines)
{
    // The paragraph may shrink to 85 % of its size to fit within the given number of lines.
    plot::paintParagraph (g, text, box, regularFont (10.5f), colour (Role::dimText).brighter (0.2f),
                          { .mostLines = lines, .minimumScale = 0.85f }, placing);
}

void paintSteps (juce::Graphics& g, const juce::StringArray& steps, plot::Area box)
{
    // All steps get equal rows, whatever their length. There must be at least one step, which
    // holds as paint comes here only with two or more.
    const auto rowHeight = box.getHeight() / (float) steps.size();

    for (const auto& step : steps)
    {
        auto row = box.removeFromTop (rowHeight);
        // The first space divides number from text: "1  Select" gives "1" for the narrow column,
        // and the trim below removes the second space from the rest.
        drawLabel (g, step.upToFirstOccurrenceOf (" ", false, false), row.removeFromLeft (14.0f), boldFont (10.5f),
                   colour (Role::highlight).brighter (0.3f));
        paintBodyText (g, step.fromFirstOccurrenceOf (" ", false, false).trim(), row, juce::Justification::centredLeft,
                       2);
    }
}
} // namespace

Host currentHost()
{
    const juce::PluginHostType type;
    // Every test runs while the array is built; the loop then takes the first that matched, so an
    // earlier row wins if a host answers to more than one.
    const std::pair<bool, Host> candidates[] {
        { type.isFruityLoops(), Host::flStudio },    { type.isLogic(), Host::logic },
        { type.isAbletonLive(), Host::abletonLive }, { type.isSteinberg(), Host::steinberg },
        { type.isProTools(), Host::proTools },       { type.isReaper(), Host::reaper },
        { type.isStudioOne(), Host::studioOne },     { type.isBitwigStudio(), Host::bitwig },
        { type.isGarageBand(), Host::garageBand },
    };

    for (const auto& [matches, host] : candidates)
        if (matches)
            return host;

    return Host::other;
}

SidechainMessage SidechainMessage::of (SidechainStatus status, Host host)
{
    if (status == SidechainStatus::silent)
        return { "Your beat isn't reaching AURALYX", textFor (host, whenSilent) };

    if (status == SidechainStatus::carriesVocal)
        return { "The sidechain is getting your vocal", textFor (host, whenCarryingVocal) };

    // Takes in both remaining statuses, noInput and working. Whether a working sidechain should
    // show a message at all is left to the caller.
    return { "Add your beat to see this", textFor (host, whenMissing) };
}

void SidechainMessage::paint (juce::Graphics& g, plot::Area area) const
{
    constexpr float corner = 10.0f, lineHeight = 13.0f, titleAndPadding = 46.0f;

    const auto steps = juce::StringArray::fromLines (body);
    const auto numbered = steps.size() > 1;
    // Allows two lines per step. Three steps make 6 lines, so the card wants 6 * 13 + 46 = 124; a
    // paragraph wants 3 * 13 + 46 = 85.
    const auto lines = numbered ? 2 * steps.size() : 3;

    const auto room = area.reduced (6.0f, 4.0f);
    // The room caps both sides, so in a small area the card shrinks rather than spilling over its
    // neighbours.
    const auto card =
        room.withSizeKeepingCentre (std::min (numbered ? 300.0f : 260.0f, room.getWidth()),
                                    std::min ((float) lines * lineHeight + titleAndPadding, room.getHeight()));

    shapes::fillRounded (g, card, corner, colour (Role::well).withAlpha (0.88f));
    shapes::outlineInside (g, card, corner, colour (Role::highlight).withAlpha (0.6f));

    // With the full 124, the padding and the title leave 84 for the body: 28 for each of three
    // steps, enough for two lines of 13.
    auto box = card.reduced (14.0f, 10.0f);
    drawFittedLabel (g, title, box.removeFromTop (20.0f).toNearestInt(), boldFont (12.5f), colour (Role::text), 0.8f,
                     juce::Justification::centred);

    if (numbered)
        paintSteps (g, steps, box);
    else
        paintBodyText (g, body, box, juce::Justification::centred, lines);
}

/*
 * Chooses the line under the headline. When the take is with the hits and has a gauge, the line
 * says where in the normal band the value lies; otherwise the headline is repeated. The phrase
 * comes from a table searched by tab and metric, and the lane's name is appended.
 */
#include "grading/advice/Subhead.h"

#include "reference/MetricKeys.h"

namespace
{
enum class Position
{
    low,
    typical,
    high
};

/** A value is typical until it has covered this share of the way from the marker to the edge of the band. */
constexpr float typicalShare = 0.4f;
constexpr float narrowestSpan = 0.0001f;

/** Each is followed by the lane's name, the typical one in the singular. */
struct Phrases
{
    TabId tab;
    // When null, the entry fits any metric of the tab.
    const char* onlyForMetric;
    const char* low;
    const char* typical;
    const char* high;
};

// A tab can have several entries, told apart by their metric. Phrases end in a space because the
// lane's name follows directly.
constexpr std::array<Phrases, 6> phrasesByTab { {
    { TabId::dynamics, nullptr, "More compressed than most ", "Compressed like a typical ",
      "Less compressed than most " },
    { TabId::level, metricKeys::levelVsBeat, "A little lower in the beat than most ",
      "Sits in the beat like a typical ", "A little louder in the beat than most " },
    { TabId::level, metricKeys::movement, "Steadier than most ", "Moves like a typical ", "Moves more than most " },
    { TabId::width, nullptr, "On the narrow side of the ", "As wide as a typical ", "On the wide side of the " },
    { TabId::space, nullptr, "On the dry side of the ", "As wet as a typical ", "On the wet side of the " },
    { TabId::esses, nullptr, "Softer esses than most ", "Esses like a typical ", "Esses a touch louder than most " },
} };

Position bandPosition (const TabAdvice& advice)
{
    // Each side is measured by its own half of the band, as the marker need not be in the middle.
    const auto span = advice.value >= advice.marker ? advice.bandHi - advice.marker : advice.marker - advice.bandLo;

    // Avoids a division by zero, and also covers an edge that lies on the wrong side of the
    // marker.
    if (span <= narrowestSpan)
        return Position::typical;

    // Negative below the marker. With the marker at 0 and the upper edge at 5, a value of 1 gives
    // 0.2 and is typical, while 3 gives 0.6 and is high.
    const auto share = (advice.value - advice.marker) / span;

    if (share <= -typicalShare)
        return Position::low;

    return share >= typicalShare ? Position::high : Position::typical;
}

juce::String singularLane (const juce::String& laneName)
{
    // "pop hits" becomes "pop hit", to follow "a typical"; other names stay unchanged.
    return laneName.endsWith ("hits") ? laneName.dropLastCharacters (1) : laneName;
}

juce::String pickByPosition (Position position, const Phrases& phrases, const juce::String& laneName)
{
    if (position == Position::typical)
        return phrases.typical + singularLane (laneName);

    return (position == Position::low ? phrases.low : phrases.high) + laneName;
}
} // namespace

juce::String subheadFor (TabId tab, const TabAdvice& advice, const juce::String& laneName)
{
    if (advice.state != TabAdvice::State::WithTheHits || ! advice.hasGauge)
        return advice.headline;

    if (tab == TabId::tone)
        return "Every band inside the " + laneName + "' range";

    for (const auto& phrases : phrasesByTab)
        if (phrases.tab == tab && (phrases.onlyForMetric == nullptr || advice.metricKey == phrases.onlyForMetric))
            return pickByPosition (bandPosition (advice), phrases, laneName);

    // Reached when no entry matches, as for the recording tab or a level metric that is not
    // listed.
    return advice.headline;
}

#pragma once

#include <juce_core/juce_core.h>

/** One problem found on the DYNAMICS, TONE or RECORDING tab. */
struct Finding
{
    juce::String kind;       ///< one of the keywords below
    int severity = 0;        ///< 0 to 100
    bool major = false;      ///< the problem is serious
    float penalty = 0.0f;    ///< points taken from the tab's score (RECORDING only)
    juce::String message {}; ///< the full sentence shown to the user
    float hz = 0.0f;         ///< frequency of the suggested EQ move, or of the hum
    float dB = 0.0f;         ///< gain of the move to 0.1 dB; negative is a cut
    bool shelf = false;      ///< the move is a shelf, not a bell
    juce::String fix {};     ///< the move in a few words (TONE only)
};

/** The keywords of Finding::kind. */
namespace finding
{
constexpr auto dynamics = "dynamics";

constexpr auto muddiness = "muddiness";
constexpr auto boxiness = "boxiness";
constexpr auto harshness = "harshness";
constexpr auto noPresence = "no-presence";
constexpr auto dark = "dark";
constexpr auto thin = "thin";

constexpr auto clipping = "clipping";
constexpr auto roomNoise = "room-noise";
constexpr auto hum = "hum";
constexpr auto gainStaging = "gain-staging";
constexpr auto proximityEffect = "proximity-effect";
constexpr auto limitedBandwidth = "limited-bandwidth";
constexpr auto roomReflections = "room-reflections";
} // namespace finding

/*
 * Holds the tour's script: the order of the array is the order of the steps, and its size decides
 * both the number of dots on the card and the step after which the tour closes.
 */
#pragma once

#include <array>

/** The parts of the window that the tour points at. */
enum class TourTarget
{
    modeSwitch,
    scoreDial,
    tabBar,
    laneAndArtist, ///< the lane menu and the artist link together
    promotionCard
};

struct TourStep
{
    TourTarget target;
    const char* title;
    const char* body;
};

// Change the 5 along with the entries: with fewer entries than that, the rest would be steps with
// null texts. Keep the bodies to plain ASCII, since they become a juce::String straight from a
// const char*.
inline constexpr std::array<TourStep, 5> tourSteps { {
    { TourTarget::modeSwitch, "PROCESSED or RAW",
      "PROCESSED grades your finished vocal - put Auralyx last on the vocal track. "
      "RAW grades the recording itself - put it first, before any plugins." },
    { TourTarget::scoreDial, "Your score",
      "How close your vocal is to the hits, in one number. Hit vocals score 80 to 100." },
    { TourTarget::tabBar, "One tab per check",
      "Tone, dynamics, level and more, each against the hits. A red light means that tab has something to fix." },
    { TourTarget::laneAndArtist, "Compare to",
      "Pick the hits you're graded against: all of them, a genre, an era or a voice type. "
      "ARTIST lays one artist's numbers over yours, in gold." },
    { TourTarget::promotionCard, "The fix, done for you",
      "When one of my plugins makes the fix a tab is asking for, this card lights up. "
      "On TONE and LEVEL, hover it to see the result on the graph." },
} };

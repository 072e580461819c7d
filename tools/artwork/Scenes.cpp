/*
 * Paints three looping scenes, each worked out afresh from the Moment it is given, so frames can
 * be drawn in any order. Curves and signals are functions of x in stage units, which the stage
 * samples into paths and then strokes or fills. The phase enters only through whole turns or a
 * scroll of one full stage width, so the end of a loop meets its start. The effect blends each
 * scene from untreated to treated, with the untreated version kept in grey behind.
 */
#include "Scenes.h"

#include "Easing.h"
#include "Stage.h"

#include <array>

namespace artwork
{
namespace
{
constexpr auto turn = juce::MathConstants<float>::twoPi;

/** The vocal as it was, left behind the treated one. */
const juce::Colour untreated (0xffaeb6c6);

/** A bump in a curve or a signal. */
struct Swell
{
    // All in stage units. For toneFaults the size is added to y, which grows downwards, so a
    // negative one bends the curve up. For phrases it is half the height of the waveform.
    float x, width, size;
};

constexpr std::array<Swell, 3> toneFaults {
    { { 26.0f, 9.0f, -12.0f }, { 53.0f, 8.0f, 13.0f }, { 78.0f, 7.0f, -14.0f } }
};

// The centres are 26 apart, also across the seam of the loop (91 to 13 + 104 = 117). Keep that
// spacing if a phrase is added or moved, or the scrolling signal shows a gap or an overlap.
constexpr std::array<Swell, 4> phrases {
    { { 13.0f, 12.0f, 11.0f }, { 39.0f, 12.0f, 3.0f }, { 65.0f, 12.0f, 11.0f }, { 91.0f, 12.0f, 4.0f } }
};

constexpr std::array<float, 26> peakHeights { 9,  13, 17, 31, 24, 15, 11, 16, 27, 33, 22, 14, 10,
                                              13, 19, 29, 18, 12, 15, 25, 32, 26, 16, 11, 14, 10 };

/** Where something that starts at x has got to, on a signal that scrolls one stage to the left in each loop. */
float scrolled (float x, Moment moment)
{
    return x - moment.phase * stage::width;
}

/** The distance from `centre` to x, the short way round a signal that repeats every stage width. */
float loopedOffset (float centre, float x)
{
    // The result lies within half a stage either way. At phase 0.5 the phrase at 13 has scrolled
    // to -39, and x = 60 is 99 from that, which becomes -5: the phrase is coming in again at 65.
    return std::remainder (x - centre, stage::width);
}

// Shared by the corridor and the tone curve, so that the curve, once its faults shrink, runs
// inside the band whatever shape is given here.
float corridorCentre (float x)
{
    return 20.0f + 10.0f * ease (20.0f, -8.0f, x) - 2.5f * bell (30.0f, 22.0f, x) + 9.0f * ease (70.0f, 116.0f, x);
}

float toneCurve (float x, float phase, float faultShare)
{
    // The ripple makes two whole turns in a loop; a fractional count would make the curve jump
    // when the film repeats.
    auto y = corridorCentre (x) + 0.7f * std::sin (0.2f * x + 2.0f * turn * phase);

    for (const auto& fault : toneFaults)
        y += faultShare * fault.size * bell (fault.x, fault.width, x);

    return y;
}

void paintCorridor (juce::Graphics& g, juce::Colour accent)
{
    constexpr float halfHeight = 5.5f;
    const auto top = [] (float x) { return corridorCentre (x) - halfHeight; };
    const auto bottom = [] (float x) { return corridorCentre (x) + halfHeight; };

    g.setColour (accent.withAlpha (0.16f));
    g.fillPath (stage::between (top, bottom));
    stage::strokeLine (g, stage::trace (top), accent.withAlpha (0.35f), 0.7f);
    stage::strokeLine (g, stage::trace (bottom), accent.withAlpha (0.35f), 0.7f);
}

// On the same scale as the phrase sizes and between them, so that loud phrases (11) come down and
// quiet ones (3 and 4) go up.
constexpr float riddenLevel = 7.0f;

/** Half the height of the waveform at x, with each phrase moved by `effect` towards the ridden level. */
float phraseEnvelope (float x, Moment moment, float effect)
{
    auto level = 0.4f;

    for (const auto& phrase : phrases)
    {
        const auto offset = loopedOffset (scrolled (phrase.x, moment), x);
        // The ripples depend on the offset from the phrase's centre, so they travel with the
        // phrase instead of standing still while it scrolls.
        const auto syllables = 0.8f + 0.12f * std::cos (0.7f * offset + phrase.x) + 0.17f * std::cos (2.3f * offset);
        // With effect at 0.5 a phrase of 11 counts as 9 and one of 3 as 5; at 1 both count as 7.
        level += juce::jmap (effect, phrase.size, riddenLevel) * syllables
                 * ease (phrase.width, 0.55f * phrase.width, std::abs (offset));
    }

    return level;
}

juce::Path waveform (float centreY, Moment moment, float effect)
{
    return stage::between ([=] (float x) { return centreY - phraseEnvelope (x, moment, effect); },
                           [=] (float x) { return centreY + phraseEnvelope (x, moment, effect); });
}

/** Above zero over a quiet phrase, below it over a loud one. */
float riddenGain (float x, Moment moment)
{
    auto gain = 0.0f;

    // The reach here, 1.7 * 12 = 20.4, is more than half the spacing of 26, so neighbouring
    // phrases overlap and the line glides from one gain to the next.
    for (const auto& phrase : phrases)
        gain += (riddenLevel - phrase.size)
                * ease (1.7f * phrase.width, 0.45f * phrase.width,
                        std::abs (loopedOffset (scrolled (phrase.x, moment), x)));

    return moment.effect * gain;
}
} // namespace

void paintSettlingCurve (juce::Graphics& g, juce::Colour accent, Moment moment)
{
    const auto before = [=] (float x) { return toneCurve (x, moment.phase, 1.0f); };
    // The treated curve keeps 12% of each fault: the deepest, 14, shrinks to about 1.7, well
    // within the corridor's half height of 5.5.
    const auto after = [=] (float x) { return toneCurve (x, moment.phase, juce::jmap (moment.effect, 1.0f, 0.12f)); };

    paintCorridor (g, accent);
    stage::strokeLine (g, stage::trace (before), untreated.withAlpha (0.38f), 0.9f);
    stage::strokeGlowing (g, stage::trace (after), accent);

    for (const auto& fault : toneFaults)
        stage::paintHandle (g, { fault.x, after (fault.x) }, accent);
}

void paintRiddenLevel (juce::Graphics& g, juce::Colour accent, Moment moment)
{
    constexpr float waveformY = 25.0f;
    constexpr float unityGainY = 7.5f;
    constexpr float handleX = 0.86f * stage::width;

    g.setColour (untreated.withAlpha (0.26f));
    g.fillPath (waveform (waveformY, moment, 0.0f));

    auto body = juce::ColourGradient::vertical (accent.darker (0.7f), waveformY - 10.0f, accent.darker (0.7f),
                                                waveformY + 10.0f);
    body.addColour (0.5, accent);
    g.setGradientFill (body);
    g.fillPath (waveform (waveformY, moment, moment.effect));

    // Subtracted because y grows downwards: a gain of +4 lifts the line by 2.6 units, from 7.5 to
    // 4.9.
    const auto gainLine = [=] (float x) { return unityGainY - 0.65f * riddenGain (x, moment); };
    stage::strokeGlowing (g, stage::trace (gainLine), accent);
    stage::paintHandle (g, { handleX, gainLine (handleX) }, accent);
}

void paintPressedPeaks (juce::Graphics& g, juce::Colour accent, Moment moment)
{
    constexpr float floorY = 37.0f;
    // 104 / 26 = 4 units for each bar, so adding heights narrows the pitch while barWidth stays as
    // it is.
    constexpr float barPitch = stage::width / (float) peakHeights.size();
    constexpr float barWidth = 2.6f;
    constexpr float gapUnderCeiling = 2.0f;
    // Measured up from the floor. At effect 0 the bars may reach 35 - 2 = 33, the tallest peak, so
    // nothing is cut; at 1 they stop at 18.
    const auto ceiling = juce::jmap (moment.effect, 35.0f, 20.0f);

    for (size_t i = 0; i < peakHeights.size(); ++i)
    {
        const auto bounce = 0.88f + 0.12f * std::cos (3.0f * turn * moment.phase + 0.9f * (float) i);
        const auto peak = peakHeights[i] * bounce;
        const juce::Rectangle<float> bar (((float) i + 0.5f) * barPitch - 0.5f * barWidth, floorY - peak, barWidth,
                                          peak);

        g.setColour (untreated.withAlpha (0.3f));
        g.fillRoundedRectangle (bar, 0.5f * barWidth);
        // The gradient spans floor to ceiling and not the single bar, so all bars have the same
        // shade at the same height.
        g.setGradientFill (juce::ColourGradient::vertical (accent, floorY - ceiling, accent.darker (1.6f), floorY));
        g.fillRoundedRectangle (bar.withTop (floorY - std::min (peak, ceiling - gapUnderCeiling)), 0.5f * barWidth);
    }

    stage::strokeGlowing (g, stage::trace ([=] (float) { return floorY - ceiling; }), accent);
}
} // namespace artwork

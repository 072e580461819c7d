#pragma once

#include "ui/look/Layer.h"

#include <array>
#include <optional>
#include <vector>

/** The two LED meters beside the displays, PEAK and LUFS, on one scale from -60 to 0 dB. */
class VazarColumn : public juce::Component
{
public:
    enum class Meter
    {
        peak,
        loudness
    };

    static constexpr float silenceDb = -120.0f;

    /** What the song so far has measured. */
    struct Cell
    {
        juce::String text {};    ///< above the meter
        bool warn = false;       ///< the text is red
        float value = silenceDb; ///< where the tick goes, in dB
        bool valid = false;      ///< there is a tick
    };

    const Cell& getCell (Meter meter) const { return cells[static_cast<size_t> (meter)]; }
    void setCell (Meter meter, const Cell& cell);

    /** The live levels. A change repaints only the LEDs. */
    float getLevel (Meter meter) const { return levelsDb[static_cast<size_t> (meter)]; }
    void setLevels (float peakDb, float loudnessDb);

    std::optional<Meter> cellAt (juce::Point<int> point) const;

    void paint (juce::Graphics&) override;

private:
    /** The LEDs, with every edge on a physical pixel. */
    struct Leds
    {
        juce::Rectangle<float> at (Meter meter, float rowTop) const;

        std::vector<float> rowTops; // lowest first
        std::array<float, 2> lefts {};
        float width = 0.0f, height = 0.0f;
    };

    juce::Rectangle<int> contentArea() const;
    juce::Rectangle<float> vazarArea() const;
    juce::Rectangle<float> barArea (Meter) const;
    juce::Rectangle<int> textBox (Meter, float top, int height) const;
    float yFor (float db) const;
    void layOutLeds (float scale);

    void paintBackdrop (juce::Graphics&) const;
    void paintScale (juce::Graphics&) const;
    void paintLitLeds (juce::Graphics&, Meter) const;
    void paintCell (juce::Graphics&, Meter) const;

    std::array<Cell, 2> cells;
    std::array<float, 2> levelsDb { silenceDb, silenceDb };
    Leds leds;
    lane::Layer backdrop;
};

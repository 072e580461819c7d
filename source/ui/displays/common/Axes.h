#pragma once

#include <cmath>
#include <optional>

/** Clamps to 0..1. NaN gives 0, so that a value that was not measured never reaches a path. */
inline float clampUnit (float value)
{
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

/** Analysed time along x, with the newest time at the right edge. */
struct TimeAxis
{
    double pixelsPerSecond() const { return width / spanSeconds; }
    float xOf (double seconds) const { return right - (float) ((shownSeconds - seconds) * pixelsPerSecond()); }

    double secondsAt (float x) const
    {
        return width > 0.0f ? shownSeconds - (right - x) / pixelsPerSecond() : shownSeconds;
    }

    /** Whether a time lies within the plot. */
    bool shows (double seconds) const { return seconds <= shownSeconds && seconds >= shownSeconds - spanSeconds; }

    float right, width;
    double spanSeconds, shownSeconds;
};

/** Levels along y, falling from topDb at the top edge. Levels off the scale stick to the edges. */
struct LevelAxis
{
    float yOf (float levelDb) const { return top + height * (1.0f - clampUnit (1.0f - (topDb - levelDb) / spanDb)); }

    float top, height, topDb, spanDb;
};

/** A level of this or less means that nothing was measured, and leaves a scale where it is. */
constexpr float unmeasuredLevelDb = -150.0f;

/** The top of a scale in 3 dB steps: it rises at once, but falls only after a large drop. */
class StickyTop
{
public:
    struct Rules
    {
        float initialDb, headroomDb;
        float holdDb; // the largest drop that leaves the top where it is
    };

    explicit StickyTop (Rules rulesToKeep) : rules (rulesToKeep), topDb (rules.initialDb) {}

    void fit (float loudestDb, bool jump);
    float get() const { return topDb; }

private:
    Rules rules;
    float topDb;
    bool known = false;
};

/** The top of a scale that follows the vocal's level: refitted when that moves by more than 5 dB, then eased. */
class EasedTop
{
public:
    explicit EasedTop (float initialDb) : targetDb (initialDb), shownDb (initialDb) {}

    /** topDb is the top that suits levelDb. The first fit always jumps. */
    void fit (float levelDb, float topDb, bool jump);

    /** Makes the next fit a first one. */
    void forget() { fittedLevelDb.reset(); }

    /** True while the top is moving. */
    bool advance (double elapsedSeconds);

    float get() const { return shownDb; }

    /** What a layer that depends on the top is keyed by: the top in tenths of a dB. */
    double layerKey() const { return std::round (shownDb * 10.0); }

private:
    float targetDb, shownDb;
    std::optional<float> fittedLevelDb;
};

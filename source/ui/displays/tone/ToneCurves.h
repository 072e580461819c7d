#pragma once

#include "analysis/tone/LTASAnalyzer.h"
#include "reference/HitStrands.h"

// What the TONE tab draws, eased from frame to frame. A `share` is the part of the remaining way to go: 1 jumps.

/** The singer's own two curves. */
class VoiceCurves
{
public:
    /** What the analysis says at one frame. */
    struct Input
    {
        const LTASAnalyzer::Snapshot* block; // null when there is no valid one
        bool hearingVocal;
        float levelDb;
    };

    void advance (const Input&, double elapsedMs);

    /** Makes the next block replace the curves instead of easing them. */
    void snap() { primed = false; }

    /** Whether the curves hold anything. */
    bool isPrimed() const { return primed; }

    /** The fast curve sinks and fades as the voice drops away from its recent loudest level. */
    bands::Curve shownNow() const;
    float nowOpacity() const;

    bands::Curve you {};

private:
    void advanceGate (const Input&, double elapsedMs);

    bands::Curve now {};
    bool primed = false;
    float followedDb = -120.0f;
    float gateDb = 0.0f;
    float gateDbPerSecond = 0.0f;
};

/** The lane's typical hit and the range around it. */
struct CorridorCurves
{
    void syncLane (const Lane&, float sigmas, float share);

    bands::Curve middle {}, top {}, bottom {};
    bool isSet = false;
};

/** The artist's curve, which stays while it fades out. */
struct OverlayCurve
{
    void syncOverlay (const HitStrands::Artist* wanted, float share);

    bool isNumberOnes() const { return artist->name == HitStrands::numberOnesName; }

    /** Whether it has faded in far enough to be named and pointed at. */
    bool isLabelled() const { return opacity > 0.5f; }

    /** "hits" when all of the artist's measured songs are among the hits, else "songs". */
    const char* songsWord() const { return artist->songs == artist->linkedSongs ? "hits" : "songs"; }

    const HitStrands::Artist* artist = nullptr;
    bands::Curve curve {};
    float opacity = 0.0f;
};

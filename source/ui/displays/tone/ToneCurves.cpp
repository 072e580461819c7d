/*
 * Moves the tone curves a little closer to their targets on each call. `VoiceCurves` eases the
 * singer's slow and fast curves by elapsed time, and a gate that follows the voice's level lowers
 * and fades the fast one. The corridor and the overlay take a ready-made share instead. A first
 * value replaces the empty curve at once, so that nothing slides in from zero.
 */
#include "ui/displays/tone/ToneCurves.h"

#include "reference/WseReference.h"
#include "ui/displays/common/Axes.h"
#include "ui/look/Easing.h"

namespace
{
void ease (bands::Curve& curve, const bands::Curve& target, float share)
{
    for (size_t band = 0; band < curve.size(); ++band)
        curve[band] += (target[band] - curve[band]) * share;
}
} // namespace

void VoiceCurves::advance (const Input& input, double elapsedMs)
{
    constexpr double youMs = 116.0, nowMs = 36.0;

    // The gate moves even without a block, so the fast curve goes on sinking.
    advanceGate (input, elapsedMs);

    if (input.block != nullptr && ! primed)
    {
        you = input.block->longTermLaneDb;
        now = input.block->fastLaneDb;
    }
    else if (input.block != nullptr)
    {
        ease (you, input.block->longTermLaneDb, easing::share (elapsedMs, youMs));

        // Between phrases the fast curve keeps its shape, and only the gate pulls it down.
        if (input.hearingVocal)
            ease (now, input.block->fastLaneDb, easing::share (elapsedMs, nowMs));
    }

    // Losing the block clears this, so the next one replaces the curves like the first.
    primed = input.block != nullptr;
}

void VoiceCurves::advanceGate (const Input& input, double elapsedMs)
{
    constexpr float silenceDb = -90.0f, closedDb = -40.0f, openWithinDb = 6.0f;
    constexpr float fallAcceleration = 120.0f, fastestFall = 30.0f;
    constexpr double followerMs = 3000.0, riseMs = 40.0;

    // Jumps up to a louder level at once but sinks slowly to a quieter one, and holds still during
    // silence.
    if (input.hearingVocal && input.levelDb > silenceDb)
        followedDb = std::max (input.levelDb, easing::toward (followedDb, input.levelDb, elapsedMs, followerMs));

    // Fully open within 6 dB of the followed level: at -20 dB against -10 dB the target is -4 dB.
    const auto targetDb =
        input.hearingVocal ? juce::jlimit (closedDb, 0.0f, input.levelDb - followedDb + openWithinDb) : closedDb;
    const auto seconds = (float) (elapsedMs / 1000.0);

    if (targetDb >= gateDb)
    {
        gateDb = easing::toward (gateDb, targetDb, elapsedMs, riseMs);
        gateDbPerSecond = 0.0f;
    }
    else
    {
        // The fall speeds up like a dropped weight and reaches its limit of 30 dB per second after
        // a quarter of a second.
        gateDbPerSecond = std::min (fastestFall, gateDbPerSecond + fallAcceleration * seconds);
        gateDb = std::max (targetDb, gateDb - gateDbPerSecond * seconds);
    }
}

bands::Curve VoiceCurves::shownNow() const
{
    auto shown = now;

    for (auto& levelDb : shown)
        levelDb += gateDb;

    return shown;
}

float VoiceCurves::nowOpacity() const
{
    constexpr float invisibleDb = -30.0f;
    // A gate of -15 dB gives half opacity, and -30 dB or less gives none.
    return clampUnit (1.0f - gateDb / invisibleDb);
}

void CorridorCurves::syncLane (const Lane& lane, float sigmas, float share)
{
    constexpr float narrowestSigmaDb = 0.4f;

    auto wantedTop = lane.median_db, wantedBottom = lane.median_db;

    for (size_t band = 0; band < middle.size(); ++band)
    {
        // Turns the distance between the quartiles into a standard deviation. The floor keeps the
        // corridor visible where the hits barely differ.
        const auto sigmaDb =
            std::max (narrowestSigmaDb, (lane.p75_db[band] - lane.p25_db[band]) / WseStats::sigmasPerIqr);
        wantedTop[band] += sigmas * sigmaDb;
        wantedBottom[band] -= sigmas * sigmaDb;
    }

    if (! std::exchange (isSet, true))
        share = 1.0f;

    ease (middle, lane.median_db, share);
    ease (top, wantedTop, share);
    ease (bottom, wantedBottom, share);
}

void OverlayCurve::syncOverlay (const HitStrands::Artist* wanted, float share)
{
    constexpr float invisible = 0.01f, opaque = 0.995f;

    if (wanted == nullptr)
    {
        opacity -= opacity * share;

        // Only now is the artist let go, since drawing the fade still needs its name and curve.
        if (opacity < invisible)
            *this = {};

        return;
    }

    // An overlay that cannot be seen takes the new shape at once; a visible one morphs from the
    // previous artist's.
    ease (curve, wanted->median_db, opacity > invisible ? share : 1.0f);
    artist = wanted;
    opacity += (1.0f - opacity) * share;

    // Easing alone would only creep towards 1.
    if (opacity > opaque)
        opacity = 1.0f;
}

/*
 * Builds the verdict and the hits that the advice tests start from, and turns them into advice for
 * one tab. The constructor fills in references, flags and values that agree with each other; an
 * alteration then changes some of them, and advise passes the result to Advice::forTab.
 */
#include "grading/advice/Scene.h"

#include "grading/Statistics.h"

namespace test
{
Scene::Scene()
{
    // The arguments are the key, the median and the distance to either edge of the band, here 14
    // to 16.
    hits.setMetric (metricKeys::crest, 15.0f, 1.0f);
    hits.setMetric (metricKeys::levelVsBeat, 1.0f, 1.0f);
    hits.setMetric (metricKeys::movement, 6.0f, 1.0f);
    hits.setMetric (metricKeys::relativeMasking[5], -1.0f, 2.0f);
    hits.setMetric (metricKeys::sideToMid, -10.0f, 2.0f);
    hits.setMetric (metricKeys::tail100, -12.0f, 2.0f);
    hits.setMetric (metricKeys::essProminenceP50, -2.0f, 1.0f);
    hits.setMetric (metricKeys::essProminenceP90, 3.0f, 1.0f);
    // Separate from the level metric above: this one places the gauge's marker at -2, while the
    // metric sets the band from 0 to 2.
    hits.vocalLevel.median = -2.0f;

    toneValid = crestValid = levelValid = vsBeatValid = movementValid = true;
    recordingValid = widthValid = spaceValid = essesValid = true;
    // Set by hand and not worked out from the values below, so an alteration that moves a value
    // out of its band must clear the flag too.
    crestInWindow = vsBeatInWindow = movementWindowKnown = movementInWindow = true;
    widthInWindow = spaceInWindow = prominenceP50InWindow = true;

    toneScore = 85.9f;
    crestDb = 15.8f;
    vocalVsBeatDb = 1.2f;
    movementDb = 6.2f;
    bandRelDb.fill (statistics::notMeasured);
    widthBands[WidthBand::broadband].sideToMidDb = -10.0f;
    widthBands[WidthBand::high].sideToMidDb = -20.0f;
    wet100MedianDb = -12.5f;
    prominenceP50Db = -1.8f;
    // Lies above the hits' 2 to 4 dB on purpose; it has no effect until a test sets
    // prominenceP90Above.
    prominenceP90Db = 7.0f;
    essCentreHz = 6540.0f;
    essRatePerSecond = 1.5f;
}

TabAdvice Scene::advise (TabId tab, const HitStrands::Artist* artist) const
{
    // The pointers lead into this scene's own hits, so a metric forgotten by a test is missing
    // here as well.
    const LaneReferences references { &hits.crest, &hits.vocalLevel, &hits.metrics, &hits.eq, hits.laneKey };
    return Advice::forTab (tab, *this, references, "pop hits", sidechainExpected, artist);
}

void Scene::maskPresence (bool badly)
{
    maskingValid = true;
    worstBand = 5;
    // The hits' median of -1 on top of this puts them at 3 dB, and the vocal at -2 is 5 dB below.
    bandReferenceDb = 4.0f;
    bandRelDb[5] = -2.0f;
    maskingProblem = badly;
    maskingMild = ! badly;
}

TabAdvice adviceAfter (Alteration alter, TabId tab, const HitStrands::Artist* artist)
{
    Scene scene;
    alter (scene);
    return scene.advise (tab, artist);
}
} // namespace test

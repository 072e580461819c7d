/*
 * Times the grading of a window that a song has already filled, leaving the analysis of that song
 * out of the figure.
 */
#include "analysis/ReferenceLibrary.h"
#include "Figure.h"
#include "playback/Analyse.h"
#include "support/signals/Song.h"

namespace
{
constexpr double takeSeconds = 125.0; // enough to fill the window and start it sliding

struct FullWindow
{
    FullWindow() { playback::analyse (engine, signals::song (takeSeconds)); }

    const ReferenceLibrary library {};
    AnalysisEngine engine;
};

bool allTabsValid (const LaneVerdict& v)
{
    return v.overallValid && v.vsBeatValid && v.maskingValid && v.widthScored && v.spaceValid && v.essesValid;
}

void timeVerdict (benchmark::State& state)
{
    // Static because this function runs once per repetition and more, while the 125 seconds need
    // analysing only once.
    static FullWindow full;
    const auto grade = [] { return full.engine.grade (full.library.forLane (0), 2.0f, false); };

    // An error set before the loop keeps it from iterating, so a half-filled window yields no
    // figure.
    if (full.engine.window().window().size() < FrameWindow::maxFrames || ! allTabsValid (grade().verdict))
        state.SkipWithError ("the take does not put every step to work on a full window");

    for (auto _ : state)
        benchmark::DoNotOptimize (grade());
}

const bench::Figure verdict { "verdict", bench::unitM, 0.5, timeVerdict };
} // namespace

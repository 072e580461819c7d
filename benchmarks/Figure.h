#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/** The figures that scripts/bench reports. To add one, define it in any file of this folder:

        void timeSorting (benchmark::State& state)
        {
            for (auto _ : state)
                sortOneSecond();
        }

        const bench::Figure sorting { "sorting", bench::unitM, 0.5, timeSorting };
        const bench::Figure lost { "lost", 0.0, countLostBlocks };

    A figure that is watched before it is judged has bench::noLimit: it is printed, and never fails the run.

    Everything runs on the message thread, with a throwaway user folder.
*/
namespace bench
{
/** Its loop is timed by the calling thread's CPU clock. It is called many times: keep a costly set-up in a static. */
using Timing = std::function<void (benchmark::State&)>;

/** Someone else's code, timed in the same run, so that a figure means the same on a fast machine and a slow one. */
struct Unit
{
    const char* name;
    void (*timing) (benchmark::State&);
};

/** libebur128 on one second of 48 kHz stereo: integrated loudness, loudness range and true peak. */
extern const Unit unitM;

/** Filling one display's area and copying one layer of that size, at scale 1 and at scale 2. */
extern const Unit unitF1, unitF2;

using Limit = std::optional<double>;
constexpr Limit noLimit = std::nullopt;

/** Constructing a figure enters it in allFigures(). Do so before main() starts. */
struct Figure
{
    /** The time of one iteration, divided by that of the unit. A loop runs until 50 ms have been timed; one that
        spends most of its time paused should fix its number of iterations instead.
    */
    Figure (std::string figureName, const Unit& figureUnit, Limit upperLimit, Timing figureTiming, int iterations = 0);

    /** A plain value, such as a count or a size. It is measured once, before anything is timed. */
    Figure (std::string figureName, Limit upperLimit, std::function<double()> measureValue);

    std::string name;
    Limit limit;
    const Unit* unit = nullptr;
    Timing timing;
    int fixedIterations = 0;
    std::function<double()> measure;
};

/** Copies of all that have been defined. */
std::vector<Figure>& allFigures();
} // namespace bench

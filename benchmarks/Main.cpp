#include "analysis/UserFolder.h"
#include "Figure.h"
#include "support/Folders.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace
{
// Other work on the machine only ever adds time, so the best of many short runs is the steadiest reading.
constexpr int repetitions = 15;
constexpr double secondsPerRepetition = 0.05;

using Readings = std::map<std::string, double>;

/** Keeps and prints the shortest CPU time of each benchmark. */
class BestTimes : public benchmark::ConsoleReporter
{
public:
    BestTimes() : ConsoleReporter (OO_None) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        const Run* best = nullptr;

        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.GetAdjustedCPUTime() > 0.0)
                if (best == nullptr || run.GetAdjustedCPUTime() < best->GetAdjustedCPUTime())
                    best = &run;

        if (best != nullptr)
        {
            times[best->run_name.function_name] = best->GetAdjustedCPUTime();
            ConsoleReporter::ReportRuns ({ *best });
        }
        else if (! runs.empty() && runs.front().error_occurred)
        {
            ConsoleReporter::ReportRuns ({ runs.front() }); // says why there is no figure
        }
    }

    /** NaN for a benchmark that gave up with an error. */
    double of (const std::string& name) const
    {
        return times.contains (name) ? times.at (name) : std::numeric_limits<double>::quiet_NaN();
    }

private:
    Readings times;
};

std::vector<bench::Figure> figuresMatching (const std::vector<std::string>& words)
{
    auto figures = bench::allFigures();

    const auto isUnwanted = [&] (const bench::Figure& figure)
    {
        return std::none_of (words.begin(), words.end(),
                             [&] (const auto& word) { return figure.name.find (word) != std::string::npos; });
    };

    if (! words.empty())
        std::erase_if (figures, isUnwanted);

    return figures;
}

void enrol (const std::string& name, const bench::Timing& timing, int fixedIterations = 0)
{
    auto* entry = benchmark::RegisterBenchmark (name.c_str(), timing);
    entry->Repetitions (repetitions)->Unit (benchmark::kMillisecond);

    if (fixedIterations > 0)
        entry->Iterations (fixedIterations);
    else
        entry->MinTime (secondsPerRepetition);
}

Readings measure (const std::vector<bench::Figure>& figures)
{
    Readings readings;
    std::set<const bench::Unit*> units;

    for (const auto& figure : figures)
    {
        if (figure.unit == nullptr)
        {
            readings[figure.name] = figure.measure();
            continue;
        }

        if (units.insert (figure.unit).second)
            enrol (figure.unit->name, figure.unit->timing);

        enrol (figure.name, figure.timing, figure.fixedIterations);
    }

    BestTimes best;

    if (! units.empty())
        benchmark::RunSpecifiedBenchmarks (&best);

    for (const auto& figure : figures)
        if (figure.unit != nullptr)
            readings[figure.name] = best.of (figure.name) / best.of (figure.unit->name);

    return readings;
}

/** Returns whether every figure was measured, and is within its limit if it has one. */
bool report (const std::vector<bench::Figure>& figures, const Readings& readings)
{
    auto allWithinLimits = true;
    std::puts ("");

    for (const auto& figure : figures)
    {
        const auto reading = readings.at (figure.name);

        if (figure.limit)
            std::printf ("%s %.3f %g\n", figure.name.c_str(), reading, *figure.limit);
        else
            std::printf ("%s %.3f none\n", figure.name.c_str(), reading);

        allWithinLimits &= ! std::isnan (reading) && reading <= figure.limit.value_or (reading);
    }

    return allWithinLimits;
}

/** Shuffles the repetitions of all benchmarks together, so that a busy spell cannot fall on just one of them. */
void initialiseBenchmarks (char* programName)
{
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::array arguments { programName, interleave.data() };
    auto count = static_cast<int> (arguments.size());
    benchmark::Initialize (&count, arguments.data());
}
} // namespace

int main (int argc, char** argv)
{
    const auto figures = figuresMatching ({ argv + 1, argv + argc });

    if (figures.empty())
    {
        std::fputs ("No figure has such a name. There are:\n", stderr);

        for (const auto& figure : bench::allFigures())
            std::fprintf (stderr, "  %s\n", figure.name.c_str());

        return EXIT_FAILURE;
    }

    const test::ScratchFolder home;
    userFolder::redirect (home.get());

#if ! JUCE_WINDOWS
    // The window figures need no display. Given none, the framework tries the first one, which may be a test's desktop
    // that is about to close.
    setenv ("DISPLAY", "none", 0);
#endif

    const juce::ScopedJuceInitialiser_GUI framework;

    initialiseBenchmarks (argv[0]);
    return report (figures, measure (figures)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

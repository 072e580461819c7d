/*
 * Calls the pass in a loop on its own thread, waiting 4 ms after work and 12 ms otherwise.
 */
#include "analysis/engine/AnalysisThread.h"

namespace
{
constexpr int restAfterWorkMs = 4;
constexpr int restWhenIdleMs = 12;
constexpr int stopTimeoutMs = 4000;
} // namespace

AnalysisThread::AnalysisThread (std::function<bool()> pass)
    : Thread ("Auralyx analysis"),
      servicePass (std::move (pass))
{
    // Comes after servicePass is set, because run() may call it at once.
    startThread (Priority::normal);
}

AnalysisThread::~AnalysisThread()
{
    stopThread (stopTimeoutMs);
}

void AnalysisThread::run()
{
    while (! threadShouldExit())
        wait (servicePass() ? restAfterWorkMs : restWhenIdleMs);
}

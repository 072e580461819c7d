#pragma once

#include <functional>

namespace test
{
/** The calls that an audio thread must not make. */
struct BlockingCalls
{
    int allocations = 0; ///< and deallocations
    int locks = 0;
};

/** False where the C library cannot be intercepted: off Linux, and under sanitizers, which do so themselves. */
bool canCountBlockingCalls();

/** Runs the work and counts what it calls on this thread. */
BlockingCalls countBlockingCalls (const std::function<void()>& work);
} // namespace test

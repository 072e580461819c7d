#include "grading/steps/Tracks.h"

#include <gtest/gtest.h>

using namespace grading;

TEST (Scratch, UsersAliveTogetherKeepTheirOwnMemory)
{
    Scratch scratch;
    const std::vector<float> quiet (100, -40.0f), loud (100, -10.0f);

    const StretchMeans quietMeans (quiet, scratch.sums);
    const StretchMeans loudMeans (loud, scratch.sums);
    auto track = scratch.lists.borrow();
    const auto levels = track.roomFor (quiet.size());
    std::ranges::copy (quiet, levels.begin());
    auto other = scratch.lists.borrow();
    std::ranges::fill (other.roomFor (quiet.size()), 0.0f);

    EXPECT_EQ (quietMeans.from<10> (50), -40.0f);
    EXPECT_EQ (loudMeans.from<10> (50), -10.0f);
    EXPECT_TRUE (std::ranges::equal (levels, quiet));
}

TEST (Scratch, ALoansMemoryIsLentAgainOnceItsLastHolderEnds)
{
    constexpr std::size_t size = 1000;
    ScratchPool<float> pool;
    const float* memory = nullptr;

    {
        auto loan = pool.borrow();
        memory = loan.roomFor (size).data();
        auto holder = std::move (loan);
        EXPECT_EQ (holder.roomFor (size).data(), memory);
    }

    auto again = pool.borrow();
    EXPECT_EQ (again.roomFor (size).data(), memory);
}

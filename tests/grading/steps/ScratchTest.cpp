/*
 * Checks that memory lent from the scratch pools is exclusive while in use and lent again
 * afterwards. One test keeps several borrowers of the same pool alive together, the other follows
 * a single loan through a move and back to the pool.
 */
#include "grading/steps/Tracks.h"

#include <gtest/gtest.h>

using namespace grading;

namespace
{
// Forwarding keeps the value category: LentList<float>& asks for entries() on a named list, plain
// LentList<float> on a temporary.
template <typename List>
concept givesEntries = requires (List list)
{
    std::forward<List> (list).entries();
};

// Entries taken from a list that ends with the expression would point into memory already given back.
static_assert (givesEntries<LentList<float>&> && ! givesEntries<LentList<float>>);
} // namespace

TEST (Scratch, UsersAliveTogetherKeepTheirOwnMemory)
{
    Scratch scratch;
    const std::vector<float> quiet (100, -40.0f), loud (100, -10.0f);

    const StretchMeans quietMeans (quiet, scratch.sums);
    const StretchMeans loudMeans (loud, scratch.sums);
    LentList<float> track (scratch.lists, quiet.size());
    std::ranges::copy (quiet, track.entries().begin());
    LentList<float> other (scratch.lists, quiet.size());
    std::ranges::fill (other.entries(), 0.0f);

    // Read only after the later users have written theirs: had they shared memory, the quiet means
    // would now be -10.
    EXPECT_EQ (quietMeans.from<10> (50), -40.0f);
    EXPECT_EQ (loudMeans.from<10> (50), -10.0f);
    EXPECT_TRUE (std::ranges::equal (track.entries(), quiet));
}

TEST (Scratch, ALoansMemoryIsLentAgainOnceItsLastHolderEnds)
{
    constexpr std::size_t size = 1000;
    ScratchPool<float> pool;
    const float* memory = nullptr;

    {
        LentList<float> list (pool, size);
        memory = list.entries().data();
        // Both list and holder end with this block, yet the loan must go back only once, from
        // holder.
        const auto holder = std::move (list);
        EXPECT_EQ (holder.entries().data(), memory);
        EXPECT_EQ (holder.size(), size);
    }

    auto again = pool.borrow();
    EXPECT_EQ (again.roomFor (size).data(), memory);
}

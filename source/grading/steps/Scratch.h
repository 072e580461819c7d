#pragma once

#include "grading/FrameStats.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace grading
{
template <typename Entry>
class ScratchPool;

/** A list lent by a pool, and no one else's until the loan ends. Moving the loan leaves the memory where it is, so
    spans into it stay valid; they must not outlive the loan.
*/
template <typename Entry>
class ScratchLoan
{
public:
    ScratchLoan (ScratchLoan&& other) noexcept
        : pool (std::exchange (other.pool, nullptr)),
          list (std::move (other.list))
    {
    }

    ScratchLoan (const ScratchLoan&) = delete;
    ScratchLoan& operator= (const ScratchLoan&) = delete;
    ScratchLoan& operator= (ScratchLoan&&) = delete;

    ~ScratchLoan()
    {
        if (pool != nullptr)
            pool->giveBack (std::move (list));
    }

    /** Room for this many entries, of no particular value, until the next call. The list never shrinks. */
    std::span<Entry> roomFor (std::size_t size)
    {
        if (list.size() < size)
            list.resize (size);

        return { list.data(), size };
    }

    /** Where the room starts. It moves only when roomFor makes more. */
    Entry* data() { return list.data(); }
    const Entry* data() const { return list.data(); }

private:
    friend class ScratchPool<Entry>;

    ScratchLoan (ScratchPool<Entry>& lender, std::vector<Entry> lent) : pool (&lender), list (std::move (lent)) {}

    ScratchPool<Entry>* pool;
    std::vector<Entry> list;
};

/** Lists kept between grading passes, so that their memory is allocated once. A new list is made only while all the
    others are lent, so the pool holds as many as were ever lent at once. It must outlive its loans.
*/
template <typename Entry>
class ScratchPool
{
public:
    ScratchPool() = default;
    ScratchPool (const ScratchPool&) = delete;
    ScratchPool& operator= (const ScratchPool&) = delete;

    /** The list given back last, which keeps the same user from one pass to the next when loans nest. */
    ScratchLoan<Entry> borrow()
    {
        if (idle.empty())
        {
            idle.reserve (++lists); // so that giving back never allocates
            return { *this, {} };
        }

        auto list = std::move (idle.back());
        idle.pop_back();
        return { *this, std::move (list) };
    }

private:
    friend class ScratchLoan<Entry>;

    void giveBack (std::vector<Entry>&& list) noexcept { idle.push_back (std::move (list)); }

    std::vector<std::vector<Entry>> idle;
    std::size_t lists = 0;
};

/** The first entries of a list lent by a pool, kept together with the loan: whoever keeps the entries keeps their
    memory too. Moving it leaves the memory where it is.
*/
template <typename Entry>
class LentList
{
public:
    /** Room for this many entries, of no particular value. */
    LentList (ScratchPool<Entry>& pool, std::size_t size) : loan (pool.borrow()), used (size) { loan.roomFor (size); }

    /** Keeps only the first entries. */
    void shortenTo (std::size_t size) { used = std::min (used, size); }

    std::span<Entry> entries() & { return { loan.data(), used }; }
    std::span<const Entry> entries() const& { return { loan.data(), used }; }
    std::span<const Entry> entries() const&& = delete; // the span would outlive the memory

    std::size_t size() const { return used; }
    const Entry& operator[] (std::size_t index) const { return loan.data()[index]; }

private:
    ScratchLoan<Entry> loan;
    std::size_t used;
};

/** The long lists of a grading pass. Entries kept beyond the function that fills them go in a LentList. */
struct Scratch
{
    ScratchPool<float> lists; ///< tracks of levels, and values on their way to a percentile
    ScratchPool<double> sums;
    ScratchPool<EssSlice> essSlices;
};
} // namespace grading

#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

/** Hands a flat value from one writer to any number of readers, none of whom ever waits.

    The counter is odd while a write is under way, so a reader that finds the same even count before and after its
    copy has a whole value. The value is kept in atomic words, which makes an overlapping copy merely useless rather
    than a data race.
*/
template <typename Value>
class SequenceLock
{
public:
    SequenceLock() noexcept { write ({}); }

    /** One thread at a time. */
    void write (const Value& value) noexcept
    {
        Words source;
        std::memcpy (source.data(), &value, sizeof (Value));

        const auto before = counter.load (std::memory_order_relaxed);
        counter.store (before + 1, std::memory_order_relaxed);

        // Release: whoever sees one of these words also sees the odd count.
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i].store (source[i], std::memory_order_release);

        counter.store (before + 2, std::memory_order_release);
    }

    /** Any thread. Returns false and leaves the result alone if the writer got in the way of every attempt. */
    bool read (Value& result) const noexcept
    {
        for (int attempt = 0; attempt < maxAttempts; ++attempt)
        {
            const auto before = counter.load (std::memory_order_acquire);

            if (before % 2 != 0)
                continue;

            Words copy;

            for (std::size_t i = 0; i < words.size(); ++i)
                copy[i] = words[i].load (std::memory_order_acquire);

            if (counter.load (std::memory_order_relaxed) == before)
            {
                std::memcpy (static_cast<void*> (&result), copy.data(), sizeof (Value));
                return true;
            }
        }

        return false;
    }

private:
    static_assert (std::is_trivially_copyable_v<Value> && sizeof (Value) % sizeof (std::uint32_t) == 0);

    static constexpr int maxAttempts = 64;
    static constexpr std::size_t numWords = sizeof (Value) / sizeof (std::uint32_t);
    using Words = std::array<std::uint32_t, numWords>;

    std::atomic<std::uint32_t> counter { 0 };
    std::array<std::atomic<std::uint32_t>, numWords> words {};
};

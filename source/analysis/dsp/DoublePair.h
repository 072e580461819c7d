#pragma once

#if defined(__SSE2__) || defined(_M_X64)
#define AURALYX_USE_SSE2 1
#include <emmintrin.h>
#else
#define AURALYX_USE_SSE2 0
#endif

/** Two doubles that are computed side by side, so that one filter serves two signals for the price of one.

    This is the only place that knows about SIMD. It asks for no more than SSE2, which every x86-64 has, and falls
    back to plain arithmetic elsewhere. Each half gives exactly what a lone double would.
*/
class DoublePair
{
public:
    DoublePair() noexcept : DoublePair (0.0) {}
    explicit DoublePair (double both) noexcept : DoublePair (both, both) {}

#if AURALYX_USE_SSE2
    DoublePair (double firstValue, double secondValue) noexcept : halves (_mm_set_pd (secondValue, firstValue)) {}

    double first() const noexcept
    {
        return _mm_cvtsd_f64 (halves);
    }
    double second() const noexcept
    {
        return _mm_cvtsd_f64 (_mm_unpackhi_pd (halves, halves));
    }

    DoublePair operator+ (DoublePair other) const noexcept
    {
        return DoublePair (_mm_add_pd (halves, other.halves));
    }
    DoublePair operator- (DoublePair other) const noexcept
    {
        return DoublePair (_mm_sub_pd (halves, other.halves));
    }
    DoublePair operator* (DoublePair other) const noexcept
    {
        return DoublePair (_mm_mul_pd (halves, other.halves));
    }
#else
    DoublePair (double firstValue, double secondValue) noexcept : halves { firstValue, secondValue } {}

    double first() const noexcept
    {
        return halves[0];
    }
    double second() const noexcept
    {
        return halves[1];
    }

    DoublePair operator+ (DoublePair other) const noexcept
    {
        return { first() + other.first(), second() + other.second() };
    }
    DoublePair operator- (DoublePair other) const noexcept
    {
        return { first() - other.first(), second() - other.second() };
    }
    DoublePair operator* (DoublePair other) const noexcept
    {
        return { first() * other.first(), second() * other.second() };
    }
#endif

    DoublePair& operator+= (DoublePair other) noexcept
    {
        return *this = *this + other;
    }

private:
#if AURALYX_USE_SSE2
    explicit DoublePair (__m128d value) noexcept : halves (value) {}

    __m128d halves;
#else
    double halves[2];
#endif
};

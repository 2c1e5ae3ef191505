// The number rules that the timeline's handlers share with the markup: conversions to 32-bit integers
// truncate and saturate (NaN gives 0), a floor by max(x, bound) gives the bound for NaN, and rounding
// takes halves away from zero.
#pragma once

#include <daw/midi/int_conversion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvi {

// Truncated toward zero, held at the limits, NaN as 0: the libraries' own conversion.
using daw::to_int_saturating;

// Ticks from a product formed in single precision: truncated, below 0 and NaN give 0, past the range
// the largest value.
inline std::uint64_t to_ticks_saturating(float x)
{
    if (!(x > 0)) return 0;
    if (x >= 18446744073709551616.0f) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(x);
}

// max(x, bound) that takes the bound when x is NaN.
inline float at_least(float x, float bound) { return x >= bound ? x : bound; }

inline float clamp_number(float x, float lo, float hi) { return std::fmin(std::fmax(x, lo), hi); }

inline int clamp_index(int x, int count) { return x < 0 ? 0 : (x >= count ? count - 1 : x); }

// A clip id from the markup, widened with its sign: a negative id matches no clip.
inline std::uint64_t widen_clip_id(std::int32_t id)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
}

// A clip or track id as it crosses to the markup: its low 32 bits.
inline std::int32_t low32(std::uint64_t id) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(id)); }

}  // namespace zorvi

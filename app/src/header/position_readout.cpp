/*
 * Splits a playhead tick into bar, beat and tick by division and non-negative remainders, then
 * joins the three as padded text.
 */
#include "header/position_readout.hpp"

#include "base/timeline_numbers.hpp"

#include <cmath>

namespace zorvi {
namespace {

// The remainder kept non-negative: a negative one gets the divisor's size added. A divisor of 0 gives NaN.
double positive_mod(double x, double divisor)
{
    // fmod takes the sign of x: with a divisor of 3840, −1 stays −1 and is lifted to 3839.
    const double r = std::fmod(x, divisor);
    return r < 0 ? r + std::fabs(divisor) : r;
}

}  // namespace

TransportPosition transport_position(std::int32_t playhead_tick, std::int32_t ticks_per_beat,
                                     std::int32_t beats_per_bar)
{
    TransportPosition p;
    const double tick = playhead_tick;
    const double per_beat = ticks_per_beat;
    p.ticks_per_bar = to_int_saturating(per_beat * static_cast<double>(beats_per_bar));
    // Bar and beat divide by the saturated bar length, the same one the caller receives. With 960
    // and 4, tick 4800 gives 2.25, so bar 2, and remainder 960, so beat 2.
    const double per_bar = p.ticks_per_bar;
    p.bar = to_int_saturating(tick / per_bar + 1);
    p.beat = to_int_saturating(positive_mod(tick, per_bar) / per_beat + 1);
    p.tick = to_int_saturating(positive_mod(tick, per_beat));
    return p;
}

std::string two_digits(std::int32_t n)
{
    const std::string digits = std::to_string(n);
    return n < 10 ? "0" + digits : digits;
}

std::string position_readout_text(const TransportPosition& p)
{
    return two_digits(p.bar) + ":" + two_digits(p.beat) + ":" + two_digits(p.tick);
}

}  // namespace zorvi

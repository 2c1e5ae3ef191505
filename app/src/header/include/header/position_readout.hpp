// The transport bar's position: bar, beat and tick of the playhead, and the "BB:BB:TT" readout text.
// Worked out in double precision; every result is truncated to a 32-bit int, saturating, and a result
// that is not a number gives 0, so a meter of 0 beats or 0 ticks reads 00:00:00 instead of failing.
#pragma once

#include <cstdint>
#include <string>

namespace zorvi {

struct TransportPosition {
    std::int32_t ticks_per_bar = 0;
    std::int32_t bar = 0;   // from 1
    std::int32_t beat = 0;  // from 1 within the bar
    std::int32_t tick = 0;  // within the beat
};

// Positions before the start count back from bar 1: tick −1 is bar 0, beat 4, tick 959 in 4/4 at 960.
TransportPosition transport_position(std::int32_t playhead_tick, std::int32_t ticks_per_beat,
                                     std::int32_t beats_per_bar);

// "0" before numbers below 10 (negative ones too: −1 is "0-1"), larger ones as they are.
std::string two_digits(std::int32_t n);

// bar:beat:tick, each through two_digits: "01:01:00" at the start.
std::string position_readout_text(const TransportPosition& p);

}  // namespace zorvi

// A stand-in for what the shell drives in the program: the window side of playback as a plain record.
#pragma once

#include "playback/transport_clock.hpp"

#include <cstdint>

namespace zorvi::test {

struct FakeTransportView : TransportView {
    void set_playhead_seconds(float s) override { seconds = s, ++seconds_writes; }
    void set_playhead_tick(std::int32_t t) override { tick = t, ++tick_writes; }
    void set_bpm(std::int32_t b) override { bpm = b, ++bpm_writes; }
    std::int32_t step_count() const override { return steps; }
    void set_playing_step(std::int32_t s) override { playing_step = s, ++step_writes; }

    float seconds = -1;
    std::int32_t tick = -1;
    std::int32_t bpm = -1;
    std::int32_t steps = 16;
    std::int32_t playing_step = -99;
    int seconds_writes = 0, tick_writes = 0, bpm_writes = 0, step_writes = 0;
};

}  // namespace zorvi::test

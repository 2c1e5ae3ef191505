#include "playback/transport_clock.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zorvi {

double play_clock_seconds(const PlayClock& clock, SteadyTime now) {
    if (!clock.anchor) return 0;
    const double elapsed = std::chrono::duration<double>(now - clock.anchor->taken).count();
    return clock.anchor->start_seconds + std::max(elapsed, 0.0);
}

void play_clock_anchor(PlayClock& clock, double seconds, SteadyTime now) {
    clock.anchor = PlayClock::Anchor{seconds, now};
}

double tick_to_seconds(std::uint64_t tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm) {
    // Neither is ever 0 as the shell sets them; a zero must still not divide.
    return static_cast<double>(tick) / std::max<std::uint32_t>(ticks_per_quarter, 1) * 60.0 /
           std::max<std::uint32_t>(bpm, 1);
}

std::uint64_t saturating_tick(double ticks) {
    if (!(ticks > 0)) return 0;  // negative and not-a-number
    if (ticks >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(ticks);
}

std::int32_t window_tick(std::uint64_t tick) {
    return static_cast<std::int32_t>(std::min<std::uint64_t>(tick, INT32_MAX));
}

void update_playhead(PlayClock& clock, daw::SharedTransport& transport, const std::weak_ptr<TransportView>& view,
                     PlayheadTimerState& state, SteadyTime now) {
    if (!clock.running()) return;
    bool beat_only = false;
    double tempo = 120;
    std::optional<std::int32_t> tick;
    {
        std::unique_lock lock(transport.mutex, std::try_to_lock);
        if (lock.owns_lock()) {
            const daw::Transport& t = transport.state;
            if (!t.playing) return;  // the tick between a stop and the timer's end
            beat_only = t.beat_only;
            tempo = t.bpm;
            const double position = tick_to_seconds(t.start_tick, t.ticks_per_quarter, t.bpm);
            if (std::abs(position - play_clock_seconds(clock, now)) > kReanchorSeconds)
                play_clock_anchor(clock, position, now);
            const double seconds = std::max(play_clock_seconds(clock, now), 0.0);
            tick = window_tick(saturating_tick(t.ticks_per_quarter * (t.bpm * seconds / 60.0)));
        }
    }
    const double seconds = std::max(play_clock_seconds(clock, now), 0.0);
    const std::shared_ptr<TransportView> window = view.lock();
    if (!window) return;
    if (!beat_only) {
        window->set_playhead_seconds(static_cast<float>(seconds));
        if (tick && *tick != state.last_tick) {
            state.last_tick = *tick;
            window->set_playhead_tick(*tick);
        }
    }
    update_playing_step(*window, seconds, tempo, state);
}

void update_playing_step(TransportView& view, double seconds, double tempo, PlayheadTimerState& state) {
    const std::int64_t n = view.step_count();
    if (n < 1) return;
    const double steps = std::floor(seconds * tempo / 60.0 * 4.0);
    std::int64_t step = 0;
    if (steps >= 9.2e18)
        step = INT64_MAX;
    else if (steps <= -9.2e18)
        step = INT64_MIN;
    else if (steps == steps)
        step = static_cast<std::int64_t>(steps);
    step %= n;
    if (step < 0) step += n;
    if (step == state.last_step) return;
    state.last_step = step;
    view.set_playing_step(static_cast<std::int32_t>(step));
}

}  // namespace zorvi

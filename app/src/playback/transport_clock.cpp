#include "playback/transport_clock.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zorvi {

double play_clock_seconds(const PlayClock& clock, SteadyTime now)
{
    if (!clock.anchor) return 0;
    if (clock.held_tick) return clock.anchor->start_seconds;
    const double elapsed = std::chrono::duration<double>(now - clock.anchor->taken).count();
    return clock.anchor->start_seconds + std::max(elapsed, 0.0);
}

void play_clock_anchor(PlayClock& clock, double seconds, SteadyTime now)
{
    clock.anchor = PlayClock::Anchor{seconds, now};
}

void play_clock_hold(PlayClock& clock, std::uint64_t tick, double seconds, SteadyTime now)
{
    play_clock_anchor(clock, seconds, now);
    clock.held_tick = tick;
}

double tick_to_seconds(std::uint64_t tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm)
{
    return tick_to_seconds(static_cast<double>(tick), ticks_per_quarter, bpm);
}

double tick_to_seconds(double tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm)
{
    // Neither is ever 0 as the shell sets them; a zero must still not divide.
    return tick / std::max<std::uint32_t>(ticks_per_quarter, 1) * 60.0 / std::max<std::uint32_t>(bpm, 1);
}

std::uint64_t saturating_tick(double ticks)
{
    if (!(ticks > 0)) return 0;  // negative and not-a-number
    if (ticks >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(ticks);
}

std::int32_t window_tick(std::uint64_t tick)
{
    return static_cast<std::int32_t>(std::min<std::uint64_t>(tick, INT32_MAX));
}

void play_clock_follow(PlayClock& clock, const daw::Transport& t)
{
    if (!clock.running() || t.heard_serial != t.position_serial) return;  // still the sound from before
    if (!clock.held_tick && t.heard_at == clock.followed) return;         // no new report since
    double heard = tick_to_seconds(t.heard_tick, t.ticks_per_quarter, t.bpm);
    // The first frame of a start or a seek may read a hair before its tick: the playhead never goes back
    // past where it was sent.
    if (clock.held_tick) heard = std::max(heard, clock.anchor->start_seconds);
    clock.held_tick.reset();
    clock.followed = t.heard_at;
    play_clock_anchor(clock, heard, t.heard_at);
}

double loop_wrapped_seconds(double seconds, const daw::Transport& t)
{
    if (!t.loop_on || t.loop_end_tick <= t.loop_start_tick) return seconds;
    const double start = tick_to_seconds(t.loop_start_tick, t.ticks_per_quarter, t.bpm);
    const double end = tick_to_seconds(t.loop_end_tick, t.ticks_per_quarter, t.bpm);
    if (seconds < end) return seconds;
    return start + std::fmod(seconds - start, end - start);
}

void update_playhead(PlayClock& clock, daw::SharedTransport& transport, const std::weak_ptr<TransportView>& view,
                     PlayheadTimerState& state, SteadyTime now)
{
    if (!clock.running()) return;
    bool beat_only = false;
    double seconds = 0;
    double sixteenths = 0;  // the playing step's position
    std::int32_t tick = 0;
    {
        std::unique_lock lock(transport.mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;  // the last position shown stands; the next tick reads it again
        const daw::Transport& t = transport.state;
        if (!t.playing) return;  // the tick between a stop and the timer's end
        beat_only = t.beat_only;
        play_clock_follow(clock, t);
        seconds = loop_wrapped_seconds(std::max(play_clock_seconds(clock, now), 0.0), t);
        sixteenths = seconds * t.bpm / 60.0 * 4.0;
        tick = window_tick(saturating_tick(t.ticks_per_quarter * (t.bpm * seconds / 60.0)));
        if (clock.held_tick) {
            // Shown as it is, not as seconds turned back into ticks, which may round to the tick or step before.
            tick = window_tick(*clock.held_tick);
            sixteenths = static_cast<double>(*clock.held_tick) * 4.0 / std::max<std::uint32_t>(t.ticks_per_quarter, 1);
        }
    }
    const std::shared_ptr<TransportView> window = view.lock();
    if (!window) return;
    if (!beat_only) {
        window->set_playhead_seconds(static_cast<float>(seconds));
        if (tick != state.last_tick) {
            state.last_tick = tick;
            window->set_playhead_tick(tick);
        }
    }
    update_playing_step(*window, sixteenths, state);
}

void update_playing_step(TransportView& view, double sixteenths, PlayheadTimerState& state)
{
    const std::int64_t n = view.step_count();
    if (n < 1) return;
    const double steps = std::floor(sixteenths);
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

// The on-screen playhead: the main thread's play clock and the 4 ms timer body that moves the window's
// playhead and the beat sequencer's playing step. The clock shows what is being heard: it runs from the
// wall clock between the engine's reports of the tick the speaker plays (written into the transport with
// every buffer) and is anchored to each of them. The tick the render writes back runs ahead of the sound
// by what the device holds and the buffer just rendered, a tenth of a second and more. After a start or a
// seek the clock stands at the new position until the engine reports its sound; reports of sound from
// before it are passed over. Without an engine nothing reports, and the clock runs from the wall clock.
#pragma once

#include <daw/audio/transport.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace zorvi {

using SteadyTime = std::chrono::steady_clock::time_point;

struct PlayClock {
    struct Anchor {
        double start_seconds = 0;  // the playhead at the anchor
        SteadyTime taken{};
    };
    std::optional<Anchor> anchor;  // none: stopped
    // Running, but standing at this tick (the anchor's position) until the sound of a start or a seek is heard.
    std::optional<std::uint64_t> held_tick;
    SteadyTime followed{};  // the time of the last report of what is heard that the clock was anchored to

    bool running() const { return anchor.has_value(); }
};

// While running: the anchor's position plus the time since it (never less than the anchor's); while held, the
// anchor's position.
double play_clock_seconds(const PlayClock& clock, SteadyTime now);
void play_clock_anchor(PlayClock& clock, double seconds, SteadyTime now);
// Runs the clock standing at `tick` (`seconds` at the current tempo) until `play_clock_follow` moves it.
void play_clock_hold(PlayClock& clock, std::uint64_t tick, double seconds, SteadyTime now);
inline void play_clock_stop(PlayClock& clock)
{
    clock.anchor.reset();
    clock.held_tick.reset();
}

// tick ÷ ticks per quarter × 60 ÷ bpm, in double precision.
double tick_to_seconds(std::uint64_t tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm);
double tick_to_seconds(double tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm);
// Truncates toward zero, saturating: negative and not-a-number give 0.
std::uint64_t saturating_tick(double ticks);
// Limited to the window's int range; never negative.
std::int32_t window_tick(std::uint64_t tick);

// What playback writes into the main window (and its beat sequencer).
class TransportView {
public:
    virtual ~TransportView() = default;
    virtual void set_playhead_seconds(float seconds) = 0;
    virtual void set_playhead_tick(std::int32_t tick) = 0;
    virtual void set_bpm(std::int32_t bpm) = 0;
    virtual std::int32_t step_count() const = 0;
    virtual void set_playing_step(std::int32_t step) = 0;
};

// The playhead timer's memory, fresh at every start of playback so that its first tick writes both.
struct PlayheadTimerState {
    std::int32_t last_tick = INT32_MIN;
    std::int64_t last_step = 2147483648LL;
};

inline constexpr std::chrono::milliseconds kPlayheadInterval{4};

// The clock anchored to what the transport says is heard, when that is the sound of the latest start or seek
// (the transport's position serial); a held clock then runs on, from no earlier than where it stood.
void play_clock_follow(PlayClock& clock, const daw::Transport& transport);

// A position at or past the loop's end, while the loop is on, taken back into the loop by whole loop lengths, as
// the render takes the sound back. The clock runs on from its last report of what is heard, and the report after
// the sound wrapped comes up to a buffer and a frame later: the playhead wraps with the sound, not after it.
double loop_wrapped_seconds(double seconds, const daw::Transport& transport);

// One tick of the playhead timer. Tries the transport without waiting: while it is busy the window keeps
// the last position it was given.
void update_playhead(PlayClock& clock, daw::SharedTransport& transport, const std::weak_ptr<TransportView>& view,
                     PlayheadTimerState& state, SteadyTime now);

// The sixteenth-note step under a position counted in sixteenths from the song's start, written only on change.
void update_playing_step(TransportView& view, double sixteenths, PlayheadTimerState& state);

}  // namespace zorvi

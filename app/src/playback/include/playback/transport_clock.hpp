// The on-screen playhead: the main thread's play clock, anchored to the transport's position and run
// from the wall clock, and the 4 ms timer body that moves the window's playhead and the beat
// sequencer's playing step. The clock is pulled back to the transport whenever the two drift apart by
// more than a quarter of a second (a loop wrap, a seek, the audio thread running late).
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

    bool running() const { return anchor.has_value(); }
};

// While running: the anchor's position plus the time since it (never less than the anchor's).
double play_clock_seconds(const PlayClock& clock, SteadyTime now);
void play_clock_anchor(PlayClock& clock, double seconds, SteadyTime now);
inline void play_clock_stop(PlayClock& clock) { clock.anchor.reset(); }

// tick ÷ ticks per quarter × 60 ÷ bpm, in double precision.
double tick_to_seconds(std::uint64_t tick, std::uint32_t ticks_per_quarter, std::uint32_t bpm);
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
inline constexpr double kReanchorSeconds = 0.25;

// One tick of the playhead timer. Tries the transport without waiting: a busy transport moves the
// playhead from the clock alone at 120 beats per minute, with no re-anchoring and no tick written.
void update_playhead(PlayClock& clock, daw::SharedTransport& transport, const std::weak_ptr<TransportView>& view,
                     PlayheadTimerState& state, SteadyTime now);

// The sixteenth-note step under `seconds` at `tempo`, counted from the song's start, written only on change.
void update_playing_step(TransportView& view, double seconds, double tempo, PlayheadTimerState& state);

}  // namespace zorvi

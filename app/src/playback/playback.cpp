/*
 * Turns play, stop, tempo and seek requests into changes of the shared transport, the play clock
 * and the window. Each request changes the transport under its mutex, copies out the position and
 * writes to the window after unlocking. While playing, a repeating timer moves the playhead from
 * the clock. The tick stored at a start is where the stop puts the transport back.
 */
#include "playback/playback.hpp"

#include "playback/play_log.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zorvi {
namespace {

// Where the transport stands, read while it is locked.
struct PlayPosition {
    std::uint64_t tick = 0;
    double seconds = 0;
};

PlayPosition position_of(const daw::Transport& t)
{
    return {t.start_tick, tick_to_seconds(t.start_tick, t.ticks_per_quarter, t.bpm)};
}

}  // namespace

PlaybackController::PlaybackController(PlaybackParts parts)
    : parts_(std::move(parts)), playhead_timer_(parts_.make_timer())
{
}

void PlaybackController::log(std::string_view line) const
{
    if (parts_.log)
        parts_.log(line);
    else
        write_play_log(line);
}

void PlaybackController::send_clock_to(std::uint64_t tick, double seconds)
{
    // A held clock moves again only when a heard position is reported; without reports it would
    // stand still for good, so it runs from now instead.
    if (parts_.heard_reports)
        play_clock_hold(*clock_, tick, seconds, parts_.now());
    else
        play_clock_anchor(*clock_, seconds, parts_.now());
}

void PlaybackController::set_playing(bool playing, bool beat_only)
{
    // Comes before the early return, so that a stop also silences previews when nothing is
    // playing.
    if (!playing && parts_.silence) parts_.silence();
    if (playing == playing_) return;
    playing_ = playing;
    daw::SharedTransport& transport = *parts_.transport;
    if (playing) {
        *parts_.dirty = false;
        // The flag is cleared before publishing, so a change marked during the publish stays
        // marked for the next one.
        if (parts_.publish) parts_.publish(*parts_.project);
        {
            std::lock_guard lock(transport.mutex);
            daw::Transport& t = transport.state;
            t.playing = true;
            t.beat_only = beat_only;
            t.play_origin_tick = t.start_tick;
            ++t.position_serial;  // what the render played before this start is not this playback's sound
            send_clock_to(t.start_tick, position_of(t).seconds);
        }
        log(beat_only ? kBeatPlayLine : kPlayLine);

        // The callback owns its state and shares the clock and transport, so each start begins
        // with a fresh PlayheadTimerState and the callback doesn't depend on this controller.
        playhead_timer_->start(
            kPlayheadInterval, true,
            [clock = clock_, transport = parts_.transport, view = parts_.view, state = PlayheadTimerState{},
             now = parts_.now]() mutable { update_playhead(*clock, *transport, view, state, now()); });
        return;
    }

    log(kStopLine);
    // The timer stops before the window is written below, so no later tick moves the playhead off
    // the origin.
    playhead_timer_->stop();
    play_clock_stop(*clock_);
    PlayPosition origin;
    {
        std::lock_guard lock(transport.mutex);
        daw::Transport& t = transport.state;
        t.playing = false;
        t.beat_only = false;
        t.start_tick = t.play_origin_tick;
        origin = position_of(t);
    }
    if (const auto view = parts_.view.lock()) {
        view->set_playing_step(-1);
        view->set_playhead_seconds(static_cast<float>(origin.seconds));
        view->set_playhead_tick(window_tick(origin.tick));
    }
}

void PlaybackController::set_bpm(float requested)
{
    if (!std::isfinite(requested)) return;
    // 127.5 becomes 128 and 500 becomes 300. The finite check above matters because clamp would
    // pass a NaN on to the integer cast.
    const auto bpm = static_cast<std::uint32_t>(std::clamp(std::round(static_cast<double>(requested)), 20.0, 300.0));
    double seconds = 0;
    {
        std::lock_guard lock(parts_.transport->mutex);
        daw::Transport& t = parts_.transport->state;
        if (t.bpm == bpm) return;
        const std::uint32_t was = t.bpm;
        t.bpm = bpm;
        // With the clock stopped, the same start tick is just converted at the new tempo.
        seconds = position_of(t).seconds;
        if (clock_->running()) {
            // The playhead keeps the tick it shows (the transport's runs ahead of the sound) at the new tempo.
            const SteadyTime now = parts_.now();
            // At 4 s, going from 120 to 60 gives 4 × 120 / 60 = 8 s, the same tick. Multiplying
            // first keeps the arithmetic in double; was / bpm alone would be an integer division.
            seconds = play_clock_seconds(*clock_, now) * was / bpm;
            // Only the anchor is replaced: a held clock keeps its held tick and goes on waiting
            // for its sound.
            clock_->anchor = PlayClock::Anchor{seconds, now};
        }
    }
    if (const auto view = parts_.view.lock()) {
        // The playhead first, then the tempo that goes with it: the window gets both before it draws again.
        view->set_playhead_seconds(static_cast<float>(seconds));
        view->set_bpm(static_cast<std::int32_t>(bpm));
    }
}

void PlaybackController::seek_to(float beat)
{
    if (!std::isfinite(beat)) return;
    PlayPosition position;
    {
        std::lock_guard lock(parts_.transport->mutex);
        daw::Transport& t = parts_.transport->state;
        // The render moves there on its next buffer.
        t.start_tick = saturating_tick(std::max(static_cast<double>(beat), 0.0) * t.ticks_per_quarter);
        ++t.position_serial;
        position = position_of(t);
        // Anchoring is what makes a clock run, so a seek while stopped must leave it alone.
        if (clock_->running()) send_clock_to(position.tick, position.seconds);
    }
    if (const auto view = parts_.view.lock()) {
        view->set_playhead_seconds(static_cast<float>(position.seconds));
        view->set_playhead_tick(window_tick(position.tick));
    }
}

void set_loop_on(daw::SharedTransport& transport, bool on)
{
    std::lock_guard lock(transport.mutex);
    transport.state.loop_on = on;
}

void set_metronome_on(daw::SharedTransport& transport, bool on)
{
    std::lock_guard lock(transport.mutex);
    transport.state.metronome_on = on;
}

}  // namespace zorvi

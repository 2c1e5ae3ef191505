// Playback control: the window's transport callbacks turned into changes of the shared transport and
// of the play clock. Starting publishes a fresh arrangement to the engine and starts the 4 ms playhead
// timer; stopping returns the position to where playback started. Song
// playback and beat-only playback share one state: whichever plays, either stop request stops it.
// Main thread only; the transport is locked waiting (the audio thread holds it only for a few reads).
#pragma once

#include "base/dirty_flag.hpp"
#include "base/main_timer.hpp"
#include "playback/transport_clock.hpp"

#include <daw/audio/transport.hpp>
#include <daw/core/project.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvi {

inline constexpr std::string_view kPlayLine = "[PLAY] transport.playing=true, playhead timer started";
inline constexpr std::string_view kBeatPlayLine = "[PLAY] beat-only: pattern soa, timeline parada";
inline constexpr std::string_view kStopLine = "[STOP] stopping transport + timers";

struct PlaybackParts {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<daw::SharedTransport> transport;
    std::shared_ptr<DirtyFlag> dirty;                  // the project's dirty flag
    std::function<void(const daw::Project&)> publish;  // publishes an arrangement; empty without an engine
    // Ends every voice, previews included, with the engine's short fade; empty without an engine.
    std::function<void()> silence;
    std::weak_ptr<TransportView> view;  // the main window
    // The engine reports what the speaker plays (an engine runs): a start or a seek holds the playhead at its
    // position until its sound is heard.
    bool heard_reports = false;
    MainTimerFactory make_timer;
    std::function<SteadyTime()> now = [] { return std::chrono::steady_clock::now(); };
    std::function<void(std::string_view line)> log;  // the gated lines; write_play_log when empty
};

class PlaybackController {
public:
    explicit PlaybackController(PlaybackParts parts);

    // A start while anything plays changes nothing and logs nothing. Every stop ends every sound, a preview
    // playing while the transport stands still included; a stop while nothing plays changes nothing else.
    void set_playing(bool playing, bool beat_only);
    // Rounded (halves away from zero) and held within 20 … 300; a value that is not finite is ignored.
    void set_bpm(float bpm);
    // Moves the play position to `beat` (raised to 0); the stop position stays where playback started.
    void seek_to(float beat);

    bool playing() const { return playing_; }
    const PlayClock& clock() const { return *clock_; }

private:
    void log(std::string_view line) const;
    // A start or a seek to `tick`: shown at once, and held there until its sound is heard when the engine
    // reports it. Called with the transport locked.
    void send_clock_to(std::uint64_t tick, double seconds);

    PlaybackParts parts_;
    bool playing_ = false;
    std::shared_ptr<PlayClock> clock_ = std::make_shared<PlayClock>();
    std::unique_ptr<MainTimer> playhead_timer_;
};

// The loop and metronome switches the window raises; each locks the transport waiting for one write.
// (The loop region and the metronome's sound and volume are the timeline's handlers.)
void set_loop_on(daw::SharedTransport& transport, bool on);
void set_metronome_on(daw::SharedTransport& transport, bool on);

}  // namespace zorvi

#pragma once
// The shared transport: tempo, position and play state of the song.
//
// One instance lives for the whole run, shared between the main thread and the audio thread. The main thread
// locks `SharedTransport::mutex` waiting; the render only ever tries it and carries on when it is busy.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace daw {

struct Transport {
    std::uint64_t start_tick = 0;        // playback position; the render writes back the tick it reached
    std::uint64_t play_origin_tick = 0;  // where stop returns to (kept by the application, unused by the render)
    std::uint64_t loop_start_tick = 0;
    std::uint64_t loop_end_tick = 15360;
    std::uint32_t bpm = 120;                // beats per minute, 20 … 300 as the application sets it
    std::uint32_t ticks_per_quarter = 960;  // ticks per beat
    std::uint32_t beats_per_bar = 4;        // unused by the render
    float metronome_volume = 0.7f;          // the render clamps it to 0 … 1
    std::uint8_t metronome_sound = 0;       // click tone index; above 4 plays as 4
    bool playing = false;
    bool beat_only = false;  // only the beat pattern sounds; the position still advances
    bool metronome_on = false;
    bool loop_on = false;

    // Raised by the application each time it moves the position itself (a start, a seek): the render tags what it
    // plays with the value it read, so sound still on its way from before can be told from sound played since.
    std::uint64_t position_serial = 0;
    // What the speaker plays, written by the render with every tick it writes back: the tick (with its fraction)
    // heard at `heard_at`, from a buffer played under `heard_serial`. The written tick runs ahead of it by what
    // the device holds and the buffer just rendered.
    double heard_tick = 0;
    std::uint64_t heard_serial = 0;
    std::chrono::steady_clock::time_point heard_at{};
};

struct SharedTransport {
    std::mutex mutex;
    Transport state;
};

inline std::shared_ptr<SharedTransport> make_shared_transport() { return std::make_shared<SharedTransport>(); }

}  // namespace daw

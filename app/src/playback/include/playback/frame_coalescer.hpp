// The window side of playback, written at most once per displayed frame. The playhead timer ticks every
// 4 ms, four times per frame of a 60 Hz screen; each write it makes into the window would make the scene
// draw again, so the playhead, its tick and the playing step are held here and only the latest of each is
// written, at most once per frame interval. A write that comes a frame or more after the last one goes
// through at once, so a seek or a stop shows without delay; one that comes sooner waits for the rest of the
// interval, and nothing it replaced is ever shown afterwards. Tempo changes pass straight through and take the
// playhead held for the frame with them (it is drawn from seconds at the window's tempo); the step count passes
// straight through. Other writes that change the window at their own pace (the meters' ticks) can join the frame's
// writes instead of drawing frames of their own. Main thread only.
#pragma once

#include "base/main_timer.hpp"
#include "playback/transport_clock.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorvi {

// The interval between two displayed frames at `refresh_hz`, rounded up to whole milliseconds (so that the
// writes never outrun the screen) and held to 4 … 100 ms; 17 ms (60 Hz) when the rate is not a positive number.
std::chrono::milliseconds frame_interval_for(double refresh_hz);

// Without a graphics card every frame is drawn by the processor, which also renders the audio: the window's
// writes are paced at no more than this many frames a second there (the playhead moves 4 px a step at the
// default zoom and tempo).
inline constexpr double kSoftwareFrameRate = 20;

// The frame interval for the window's writes: the screen's, or the software pace where that is slower.
std::chrono::milliseconds frame_interval_for(double refresh_hz, bool software_renderer);

class FrameCoalescedView final : public TransportView {
public:
    FrameCoalescedView(std::weak_ptr<TransportView> window, std::chrono::milliseconds frame,
                       std::unique_ptr<MainTimer> timer, std::function<SteadyTime()> now);

    void set_playhead_seconds(float seconds) override;
    void set_playhead_tick(std::int32_t tick) override;
    void set_bpm(std::int32_t bpm) override;
    std::int32_t step_count() const override;
    void set_playing_step(std::int32_t step) override;

    // Runs `write` with the next frame's writes: at once when none is due, else when that frame's are made.
    void write_with_frame(std::function<void()> write);

    std::chrono::milliseconds frame() const { return frame_; }

private:
    void offer();
    void flush();

    std::weak_ptr<TransportView> window_;
    std::chrono::milliseconds frame_;
    std::unique_ptr<MainTimer> timer_;
    std::function<SteadyTime()> now_;
    std::optional<SteadyTime> last_flush_;
    std::optional<float> seconds_;
    std::optional<std::int32_t> tick_;
    std::optional<std::int32_t> step_;
    std::vector<std::function<void()>> others_;
};

// Timers whose ticks join the window's frame writes through `frames` (while it lives) instead of drawing
// frames of their own: a tick waits at most one frame interval. Stopping or restarting a timer drops a tick
// that is still waiting.
MainTimerFactory frame_paced_timers(MainTimerFactory make, std::weak_ptr<FrameCoalescedView> frames);

}  // namespace zorvi

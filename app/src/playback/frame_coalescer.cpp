#include "playback/frame_coalescer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace zorvi {

std::chrono::milliseconds frame_interval_for(double refresh_hz)
{
    if (!(refresh_hz > 0) || !std::isfinite(refresh_hz)) return std::chrono::milliseconds(17);
    const double ms = std::ceil(1000.0 / refresh_hz - 1e-9);
    return std::chrono::milliseconds(static_cast<long>(std::clamp(ms, 4.0, 100.0)));
}

std::chrono::milliseconds frame_interval_for(double refresh_hz, bool software_renderer)
{
    if (!software_renderer) return frame_interval_for(refresh_hz);
    const bool known = refresh_hz > 0 && std::isfinite(refresh_hz);
    return frame_interval_for(known ? std::min(refresh_hz, kSoftwareFrameRate) : kSoftwareFrameRate);
}

FrameCoalescedView::FrameCoalescedView(std::weak_ptr<TransportView> window, std::chrono::milliseconds frame,
                                       std::unique_ptr<MainTimer> timer, std::function<SteadyTime()> now)
    : window_(std::move(window)), frame_(frame), timer_(std::move(timer)), now_(std::move(now))
{
}

void FrameCoalescedView::set_playhead_seconds(float seconds)
{
    seconds_ = seconds;
    offer();
}

void FrameCoalescedView::set_playhead_tick(std::int32_t tick)
{
    tick_ = tick;
    offer();
}

void FrameCoalescedView::set_playing_step(std::int32_t step)
{
    step_ = step;
    offer();
}

void FrameCoalescedView::set_bpm(std::int32_t bpm)
{
    const auto window = window_.lock();
    if (!window) return;
    window->set_bpm(bpm);
    // The window draws the playhead from its seconds at its tempo: a playhead held for the frame's end would be
    // drawn meanwhile at the old tempo's seconds and the new tempo, off by the ratio of the two. What is held
    // goes out now, as a frame's end would send it, and the next frame is paced from here.
    flush();
}

std::int32_t FrameCoalescedView::step_count() const
{
    const auto window = window_.lock();
    return window ? window->step_count() : 0;
}

void FrameCoalescedView::write_with_frame(std::function<void()> write)
{
    others_.push_back(std::move(write));
    offer();
}

void FrameCoalescedView::offer()
{
    if (timer_->active()) return;  // the frame's write is already due
    const SteadyTime now = now_();
    const auto since = last_flush_ ? now - *last_flush_ : SteadyTime::duration::max();
    if (since >= frame_) {
        flush();
        return;
    }
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(frame_ - since);
    timer_->start(std::max(rest, std::chrono::milliseconds(1)), false, [this] { flush(); });
}

void FrameCoalescedView::flush()
{
    last_flush_ = now_();
    const auto window = window_.lock();
    // Taken before writing: a write may come back here from inside the window.
    const auto seconds = std::exchange(seconds_, std::nullopt);
    const auto tick = std::exchange(tick_, std::nullopt);
    const auto step = std::exchange(step_, std::nullopt);
    const auto others = std::exchange(others_, {});
    for (const auto& write : others) write();
    if (!window) return;
    if (seconds) window->set_playhead_seconds(*seconds);
    if (tick) window->set_playhead_tick(*tick);
    if (step) window->set_playing_step(*step);
}

namespace {

class FramePacedTimer final : public MainTimer {
public:
    FramePacedTimer(std::unique_ptr<MainTimer> inner, std::weak_ptr<FrameCoalescedView> frames)
        : inner_(std::move(inner)), frames_(std::move(frames))
    {
    }
    ~FramePacedTimer() override { ++*generation_; }

    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override
    {
        const std::uint64_t generation = ++*generation_;
        inner_->start(interval, repeating,
                      [frames = frames_, tick = std::move(tick), current = generation_, generation] {
                          const auto view = frames.lock();
                          if (!view) return tick();
                          // A tick still waiting when the timer was stopped or started again is dropped.
                          view->write_with_frame([tick, current, generation] {
                              if (*current == generation) tick();
                          });
                      });
    }
    void stop() override
    {
        ++*generation_;
        inner_->stop();
    }
    bool active() const override { return inner_->active(); }

private:
    std::unique_ptr<MainTimer> inner_;
    std::weak_ptr<FrameCoalescedView> frames_;
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace

MainTimerFactory frame_paced_timers(MainTimerFactory make, std::weak_ptr<FrameCoalescedView> frames)
{
    return [make = std::move(make), frames = std::move(frames)]() -> std::unique_ptr<MainTimer> {
        return std::make_unique<FramePacedTimer>(make(), frames);
    };
}

}  // namespace zorvi

#include "playback/frame_coalescer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvi {

std::chrono::milliseconds frame_interval_for(double refresh_hz) {
    if (!(refresh_hz > 0) || !std::isfinite(refresh_hz)) return std::chrono::milliseconds(17);
    const double ms = std::ceil(1000.0 / refresh_hz - 1e-9);
    return std::chrono::milliseconds(static_cast<long>(std::clamp(ms, 4.0, 100.0)));
}

FrameCoalescedView::FrameCoalescedView(std::weak_ptr<TransportView> window, std::chrono::milliseconds frame,
                                       std::unique_ptr<MainTimer> timer, std::function<SteadyTime()> now)
    : window_(std::move(window)), frame_(frame), timer_(std::move(timer)), now_(std::move(now)) {}

void FrameCoalescedView::set_playhead_seconds(float seconds) {
    seconds_ = seconds;
    offer();
}

void FrameCoalescedView::set_playhead_tick(std::int32_t tick) {
    tick_ = tick;
    offer();
}

void FrameCoalescedView::set_playing_step(std::int32_t step) {
    step_ = step;
    offer();
}

void FrameCoalescedView::set_bpm(std::int32_t bpm) {
    if (const auto window = window_.lock()) window->set_bpm(bpm);
}

std::int32_t FrameCoalescedView::step_count() const {
    const auto window = window_.lock();
    return window ? window->step_count() : 0;
}

void FrameCoalescedView::offer() {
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

void FrameCoalescedView::flush() {
    last_flush_ = now_();
    const auto window = window_.lock();
    // Taken before writing: a write may come back here from inside the window.
    const auto seconds = std::exchange(seconds_, std::nullopt);
    const auto tick = std::exchange(tick_, std::nullopt);
    const auto step = std::exchange(step_, std::nullopt);
    if (!window) return;
    if (seconds) window->set_playhead_seconds(*seconds);
    if (tick) window->set_playhead_tick(*tick);
    if (step) window->set_playing_step(*step);
}

}  // namespace zorvi

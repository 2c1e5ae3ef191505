/*
 * Turns each wheel event into either an immediate write of scroll or row zoom, or a new target for
 * a horizontal zoom that a repeating timer carries out. The event handler and the timer step share
 * one gesture record: the first Control event fixes the anchor and marks it active, and the step
 * clears that mark on arrival, so the next event anchors afresh. The window is locked anew on each
 * call, and once it is gone nothing is written.
 */
#include "arrangement/interaction.hpp"

#include "base/timeline_numbers.hpp"

#include <cmath>

namespace zorvi {
namespace {

constexpr float kZoomPerDelta = 0.02f;  // e^(0.02 × delta)
constexpr float kMinGestureDelta = 0.05f;
constexpr double kEaseRate = 30.0;     // per second: about 26 % of the distance left per 10 ms
constexpr double kLongestStep = 0.05;  // seconds; a stalled frame never jumps to the target
constexpr float kArrivedWithin = 0.001f;

// clamp(x, 0, max(limit, 0)): a negative limit counts as 0.
float clamp_scroll(float x, float limit) { return clamp_number(x, 0.0f, std::fmax(limit, 0.0f)); }

void begin_or_extend_zoom(TimelineWheel& wheel, TimelineWindow& w, float s, float x)
{
    ZoomGesture& g = wheel.gesture;
    if (!g.active) {
        const float zoom = w.zoom_x();
        g.start_zoom = zoom;
        g.lanes_left = w.lanes_left();
        g.pointer_x = x;
        // Dividing by the zoom gives a position that later steps can scale. With scroll 400,
        // pointer 300, lanes at 200 and zoom 1 the anchor is 500; at zoom 2 the step scrolls to
        // 200 + 1000 − 300 = 900, which leaves that content at 300.
        g.anchor = std::fmax(w.scroll_x() + x - g.lanes_left, 0.0f) / std::fmax(zoom, 0.01f);
        g.total_delta = 0;
        g.target_zoom = zoom;
        g.active = true;
        g.last_tick = wheel.now();
    }
    g.total_delta += s;
    // Computed from the starting zoom and the summed deltas, so the eased zoom of the moment does
    // not feed back: a total of 35 from zoom 1 gives about 2.01.
    g.target_zoom = clamp_number(g.start_zoom * std::exp(kZoomPerDelta * g.total_delta), kMinZoomX, kMaxZoomX);
}

void zoom_rows(TimelineWindow& w, float s, float y)
{
    const float old = w.zoom_y();
    const float zoom = clamp_number(old * std::exp(kZoomPerDelta * s), kMinZoomY, kMaxZoomY);
    w.set_zoom_y(zoom);
    const float scroll = w.scroll_y();
    // The row index needs the old zoom, since the scroll still belongs to it. For row 3, going
    // from zoom 1 to 1.5 adds 0.5 × 3 × 64 = 96 pixels of scroll.
    const float row = std::floor(std::fmax(y + scroll - w.lanes_top(), 0.0f) / (std::fmax(old, 0.01f) * 64.0f));
    // The row under the pointer keeps its top edge where it was on screen.
    w.set_scroll_y(clamp_scroll(scroll + (zoom - old) * std::fmax(row, 0.0f) * 64.0f, w.max_scroll_y()));
}

}  // namespace

std::shared_ptr<TimelineWheel> make_timeline_wheel(std::weak_ptr<TimelineWindow> window,
                                                   const MainTimerFactory& make_timer,
                                                   std::function<ZoomClock::time_point()> now)
{
    auto wheel = std::make_shared<TimelineWheel>();
    wheel->window = std::move(window);
    wheel->timer = make_timer();
    wheel->now = std::move(now);
    wheel->gesture.last_tick = wheel->now();
    return wheel;
}

void handle_timeline_wheel(const std::shared_ptr<TimelineWheel>& wheel, float dx, float dy, float x, bool ctrl,
                           bool shift, bool alt, float y)
{
    const std::shared_ptr<TimelineWindow> w = wheel->window.lock();
    if (!w) return;
    const float s = dx + dy;
    const bool gesture = std::fabs(s) >= kMinGestureDelta;  // false for NaN
    if (gesture && ctrl) {
        begin_or_extend_zoom(*wheel, *w, s, x);
        // A running timer picks up the moved target at its next tick.
        if (wheel->timer->active()) return;
        wheel->gesture.last_tick = wheel->now();
        // The timer belongs to the wheel's state, so its callback holds that weakly.
        wheel->timer->start(kZoomStepInterval, true, [weak = std::weak_ptr<TimelineWheel>(wheel)] {
            if (const auto self = weak.lock()) zoom_step(*self);
        });
        return;
    }
    if (gesture && alt) {
        zoom_rows(*w, s, y);
        return;
    }
    // Also reached with Control or Alt held when the delta is too small to zoom.
    if (shift) {
        w->set_scroll_x(clamp_scroll(w->scroll_x() + dy * kWheelScrollFactor, w->max_scroll_x()));
        return;
    }
    w->set_scroll_x(clamp_scroll(w->scroll_x() + dx * kWheelScrollFactor, w->max_scroll_x()));
    w->set_scroll_y(clamp_scroll(w->scroll_y() + dy * kWheelScrollFactor, w->max_scroll_y()));
}

void zoom_step(TimelineWheel& wheel)
{
    ZoomGesture& g = wheel.gesture;
    if (!g.active) {
        wheel.timer->stop();
        return;
    }
    const std::shared_ptr<TimelineWindow> w = wheel.window.lock();
    if (!w) {
        wheel.timer->stop();  // nothing left to zoom: the timer would tick every 8 ms for nothing
        return;
    }
    const ZoomClock::time_point now = wheel.now();
    const double dt = now > g.last_tick ? std::chrono::duration<double>(now - g.last_tick).count() : 0.0;
    g.last_tick = now;
    // Exponential decay makes the result independent of how ticks divide the time, up to the cap:
    // 8 ms covers about 21 % of the distance, 50 ms or more about 78 %.
    const auto k = static_cast<float>(std::exp(-kEaseRate * std::min(dt, kLongestStep)));
    const float max_scroll = w->max_scroll_x();  // before the zoom changes it
    const float current = w->zoom_x();
    const float zoom = current + (g.target_zoom - current) * (1.0f - k);
    w->set_zoom_x(zoom);
    w->set_scroll_x(clamp_scroll(g.lanes_left + g.anchor * zoom - g.pointer_x, max_scroll));
    if (std::fabs(zoom - g.target_zoom) < kArrivedWithin) {
        g.active = false;
        wheel.timer->stop();
    }
}

}  // namespace zorvi

// The mouse wheel and the touchpad over the arrangement: plain scrolling, horizontal zoom that eases
// towards its target while the content under the pointer stays put (Control), and immediate vertical
// zoom that keeps the track row under the pointer in place (Alt). The view's geometry lives in the main
// window's properties; this handler and its 8 ms timer write them.
#pragma once

#include "arrangement/timeline_window.hpp"
#include "base/main_timer.hpp"

#include <chrono>
#include <functional>
#include <memory>

namespace zorvi {

using ZoomClock = std::chrono::steady_clock;

inline constexpr std::chrono::milliseconds kZoomStepInterval{8};
inline constexpr float kMinZoomX = 0.25f;
inline constexpr float kMaxZoomX = 64.0f;
inline constexpr float kMinZoomY = 0.25f;
inline constexpr float kMaxZoomY = 6.0f;
inline constexpr float kWheelScrollFactor = -2.5f;

// One horizontal zoom gesture: its anchor is fixed by the first wheel event, later events only move the
// target.
struct ZoomGesture {
    ZoomClock::time_point last_tick{};
    float start_zoom = 1;
    float lanes_left = 0;
    float pointer_x = 0;
    float anchor = 0;  // content x under the pointer at zoom 1, when the gesture began
    float total_delta = 0;
    float target_zoom = 1;
    bool active = false;
};

// The handler's state, one per main window: the gesture, the easing timer (stopped until a gesture
// runs) and the clock (the steady clock in the program; a hand-set one in tests).
struct TimelineWheel {
    ZoomGesture gesture;
    std::unique_ptr<MainTimer> timer;
    std::weak_ptr<TimelineWindow> window;
    std::function<ZoomClock::time_point()> now;
};

std::shared_ptr<TimelineWheel> make_timeline_wheel(std::weak_ptr<TimelineWindow> window,
                                                   const MainTimerFactory& make_timer,
                                                   std::function<ZoomClock::time_point()> now = ZoomClock::now);

// One wheel event: deltas, the pointer in the arrangement, and its modifier flags.
void handle_timeline_wheel(const std::shared_ptr<TimelineWheel>& wheel, float dx, float dy, float x, bool ctrl,
                           bool shift, bool alt, float y);

// One tick of the easing: moves the zoom by the time since the last tick (capped at 50 ms) and keeps the
// anchor under the pointer; stops the timer within 0.001 of the target.
void zoom_step(TimelineWheel& wheel);

}  // namespace zorvi

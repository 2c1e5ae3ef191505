// A timer of the main thread's event loop, as the import pipeline needs one: the application gives a
// factory (Qt timers there, a hand-ticked timer in tests), so this code stays free of the toolkit.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zorvi {

class MainTimer {
public:
    virtual ~MainTimer() = default;
    // Calls `tick` on the main thread after `interval`, and every `interval` after that when repeating.
    // Starting again replaces the earlier interval and callback.
    virtual void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

using MainTimerFactory = std::function<std::unique_ptr<MainTimer>()>;

}  // namespace zorvi

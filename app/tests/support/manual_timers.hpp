// Main-thread timers that only tick when the test says so. A component under test gets a factory; the
// test reads what the timers were started with and ticks them by hand.
#pragma once

#include "base/main_timer.hpp"
#include "support/generous_wait.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zorvi::test {

// What a hand-ticked timer was last started with.
struct TimerState {
    bool active = false;
    bool repeating = false;
    std::chrono::milliseconds interval{0};
    std::function<void()> tick;
    int starts = 0;
};

// One tick when the timer runs (a one-shot stops first, as a real one would); false when it does not.
bool tick_once(TimerState& state);

// Every timer the factory makes shares one state: for code that makes a new timer each time it needs
// one, so that the test follows them all through one record.
struct ManualClock {
    std::shared_ptr<TimerState> state = std::make_shared<TimerState>();
    MainTimerFactory factory() const;
    // Ticks while the timer is active, until `done` holds or `limit` passes (replies come from a thread).
    bool tick_until(const std::function<bool()>& done, std::chrono::milliseconds limit = kGenerousWait);
};

// Every timer the factory makes gets a state of its own, in order of creation.
class TimerBank {
public:
    MainTimerFactory factory();
    TimerState& at(std::size_t index) { return *timers_.at(index); }
    std::size_t size() const { return timers_.size(); }
    bool tick(std::size_t index) { return tick_once(at(index)); }

private:
    std::shared_ptr<std::vector<std::shared_ptr<TimerState>>> list_ =
        std::make_shared<std::vector<std::shared_ptr<TimerState>>>();
    std::vector<std::shared_ptr<TimerState>>& timers_ = *list_;
};

}  // namespace zorvi::test

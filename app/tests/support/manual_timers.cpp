/*
 * Timers ticked by hand: starting or stopping one only records into a state shared with the test,
 * and the recorded body runs on the thread that ticks it.
 */
#include "support/manual_timers.hpp"

#include <thread>

namespace zorvi::test {
namespace {

class ManualTimer final : public MainTimer {
public:
    explicit ManualTimer(std::shared_ptr<TimerState> state) : state_(std::move(state)) {}
    void start(std::chrono::milliseconds interval, bool repeating, std::function<void()> tick) override
    {
        *state_ = TimerState{true, repeating, interval, std::move(tick), state_->starts + 1};
    }
    void stop() override { state_->active = false; }
    bool active() const override { return state_->active; }

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace

bool tick_once(TimerState& state)
{
    if (!state.active) return false;
    // Cleared before the body runs, so a one-shot that restarts itself there stays active.
    if (!state.repeating) state.active = false;
    auto tick = state.tick;  // the body may restart its own timer, which replaces `state.tick`
    tick();
    return true;
}

MainTimerFactory ManualClock::factory() const
{
    // The factory holds the shared state, not the clock, so it may outlive the clock.
    return [s = state] { return std::make_unique<ManualTimer>(s); };
}

bool ManualClock::tick_until(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Checked before each tick: a condition that already holds ticks nothing, and an inactive
    // timer just waits.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        tick_once(*state);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

MainTimerFactory TimerBank::factory()
{
    return [list = list_] {
        list->push_back(std::make_shared<TimerState>());
        return std::make_unique<ManualTimer>(list->back());
    };
}

}  // namespace zorvi::test

// A main-thread timer the benchmark ticks itself, and the loop that ticks it until its work is done.
#pragma once

#include "base/main_timer.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace zorvi::bench {

class PolledTimer final : public MainTimer {
public:
    explicit PolledTimer(std::shared_ptr<std::function<void()>> slot) : slot_(std::move(slot)) {}
    void start(std::chrono::milliseconds, bool, std::function<void()> tick) override { *slot_ = std::move(tick); }
    void stop() override { *slot_ = nullptr; }
    bool active() const override { return static_cast<bool>(*slot_); }

private:
    std::shared_ptr<std::function<void()>> slot_;
};

// Ticks every 5 ms, as the program's 16 ms timer would, until the timer stops itself.
inline void tick_until_stopped(const std::shared_ptr<std::function<void()>>& slot)
{
    while (*slot) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::function<void()> run = *slot;
        if (run) run();
    }
}

}  // namespace zorvi::bench

#pragma once
// A clock for the output keeper that only the test moves: the keeper's waits last until the test has moved it past
// their end (or the bell rings), so spells of minutes pass in no time, and the test can wait until the keeper has
// done all it had to do by the time it was moved to. And an engine on the fake device layer whose keeper goes by
// such a clock.

#include "support/keeper_rig.hpp"

#include <daw/audio/output_keeper.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace daw::testing {

class DrivenClock final : public daw::KeeperClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit DrivenClock(Clock::time_point start = Clock::now()) : now_(start) {}

    Clock::time_point now() override
    {
        std::lock_guard lock(mutex_);
        return now_;
    }

    void wait(const Bell& bell, std::uint32_t rung_before, std::chrono::nanoseconds limit) override
    {
        std::unique_lock lock(mutex_);
        bell_ = &bell;
        rung_before_ = rung_before;
        until_ = now_ + std::chrono::duration_cast<Clock::duration>(limit);
        waiting_ = true;
        changed_.notify_all();
        // The bell is rung without this clock's lock, so it is looked at now and then.
        while (now_ < until_ && bell.rung() == rung_before) changed_.wait_for(lock, std::chrono::milliseconds(1));
        waiting_ = false;
    }

    // Waits (generously) until the keeper waits for a time still to come with nothing rung that it has not looked
    // at; false when it never did (it keeps busy, or never waits).
    bool settle()
    {
        std::unique_lock lock(mutex_);
        const auto give_up = Clock::now() + std::chrono::seconds(60);
        while (!(waiting_ && until_ > now_ && bell_->rung() == rung_before_)) {
            if (Clock::now() > give_up) return false;
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }

    // Moves the clock on by `by` and settles.
    bool advance(Clock::duration by)
    {
        {
            std::lock_guard lock(mutex_);
            now_ += by;
        }
        changed_.notify_all();
        return settle();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point now_;
    const Bell* bell_ = nullptr;
    std::uint32_t rung_before_ = 0;
    Clock::time_point until_{};
    bool waiting_ = false;
};

inline constexpr auto kLook = std::chrono::milliseconds(250);  // the keeper's own pace

inline KeeperTimes driven_by(std::shared_ptr<DrivenClock> clock)
{
    KeeperTimes times;
    times.clock = std::move(clock);
    return times;
}

// An engine whose keeper goes by a driven clock; the stream in force plays a buffer at every look of the keeper,
// stamped with the same clock.
struct DrivenRig {
    std::shared_ptr<DrivenClock> clock = std::make_shared<DrivenClock>();
    KeeperRig rig;

    explicit DrivenRig(bool playing = false) : rig(playing, driven_by(clock)) {}

    std::shared_ptr<FakeStreamState> in_force()
    {
        std::lock_guard lock(rig.host.streams->mutex);
        for (auto it = rig.host.streams->built.rbegin(); it != rig.host.streams->built.rend(); ++it) {
            std::lock_guard stream((*it)->mutex);
            if ((*it)->playing) return *it;
        }
        return nullptr;
    }
    // One buffer of the stream in force, reporting a gap when asked; then the keeper is let deal with it.
    bool buffer(bool underflow = false)
    {
        const auto stream = in_force();
        if (!stream) return false;
        pull_f32(*stream, kFrames * 2, OutputTiming{4800, clock->now(), underflow});
        return clock->settle();
    }
    // `seconds` of the keeper's clock, a buffer at every look.
    bool pass(double seconds)
    {
        for (auto left = std::chrono::duration<double>(seconds); left > std::chrono::seconds(0); left -= kLook) {
            if (!clock->advance(kLook) || !buffer()) return false;
        }
        return true;
    }
    double latency() const { return rig.output().latency; }
};

}  // namespace daw::testing

// Main-thread timers on Qt's event loop.
#include "base/qt_main_timer.hpp"

#include "support/qt_app.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zorvi {
namespace {

TEST(QtMainTimer, RepeatsOrFiresOnce)
{
    test::qt_app();
    const MainTimerFactory make = qt_main_timer_factory();
    auto repeating = make();
    int ticks = 0;
    repeating->start(std::chrono::milliseconds(1), true, [&] {
        if (++ticks == 3) repeating->stop();  // stopping from inside a tick
    });
    EXPECT_TRUE(repeating->active());
    ASSERT_TRUE(test::wait_until([&] { return ticks == 3; }));
    EXPECT_FALSE(repeating->active());

    auto once = make();
    int fired = 0;
    once->start(std::chrono::milliseconds(1), false, [&] { ++fired; });
    ASSERT_TRUE(test::wait_until([&] { return fired == 1; }));
    test::run_events_for(300);  // a while longer: it does not fire again
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(once->active());
}

TEST(QtMainTimer, ATickKeepsWhatItsCallbackHeldAtTheTickBefore)
{
    // The playhead's callback keeps the last tick and step it wrote, to write only changes.
    test::qt_app();
    auto timer = qt_main_timer_factory()();
    std::vector<int> seen;
    timer->start(std::chrono::milliseconds(1), true, [&, count = 0]() mutable {
        seen.push_back(++count);
        if (seen.size() == 3) timer->stop();
    });
    ASSERT_TRUE(test::wait_until([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(QtMainTimer, ACallbackThatRestartsItsTimerRunsToItsEnd)
{
    test::qt_app();
    auto timer = qt_main_timer_factory()();
    std::vector<std::string> seen;
    // Tells when the first callback (which holds it) is destroyed: not while that callback still runs.
    bool first_gone = false;
    timer->start(
        std::chrono::milliseconds(1), true,
        [&, name = std::string("first"), probe = std::shared_ptr<void>(nullptr, [&](void*) { first_gone = true; })] {
            timer->start(std::chrono::milliseconds(1), false, [&] { seen.push_back("second"); });
            EXPECT_FALSE(first_gone) << "the replaced callback was destroyed while it ran";
            seen.push_back(name);  // the replaced callback's own state is still there
        });
    ASSERT_TRUE(test::wait_until([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST(WaitUntil, OutlastsAWorkerThatALoadedMachineSlowsDown)
{
    // A worker that needs seconds, as a decode does under `ctest -j`: the default limit still sees it.
    test::qt_app();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        done = true;
    });
    EXPECT_TRUE(test::wait_until([&] { return done.load(); }));
    worker.join();
}

}  // namespace
}  // namespace zorvi

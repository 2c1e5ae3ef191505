// Main-thread timers on Qt's event loop.
#include "base/qt_main_timer.hpp"

#include "support/qt_app.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(QtMainTimer, RepeatsOrFiresOnce) {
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
    test::wait_until([] { return false; });  // a while longer: it does not fire again
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(once->active());
}

}  // namespace
}  // namespace zorvi

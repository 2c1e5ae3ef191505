/*
 * Checks how a tick count becomes a bar, beat and tick position and then text, including negative
 * ticks, zero divisors and a product beyond 32 bits.
 */
#include "header/position_readout.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zorvi {
namespace {

TEST(PositionReadout, BarBeatTickAndText)
{
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t tick, per_beat, per_bar_beats;
        std::int32_t bar, beat, in_beat;
        const char* text;
    };
    // Bars and beats count from 1: with 960 × 4 = 3840 ticks per bar, tick 4320 is one whole bar
    // and 480 more, so bar 2, beat 1, tick 480. Division rounds down, which puts tick -1 at the
    // end of bar 0 (beat 4, tick 959).
    const Case cases[] = {
        {0, 960, 4, 1, 1, 0, "01:01:00"},
        {5, 960, 4, 1, 1, 5, "01:01:05"},
        {960, 960, 4, 1, 2, 0, "01:02:00"},
        {1000, 960, 4, 1, 2, 40, "01:02:40"},
        {3840, 960, 4, 2, 1, 0, "02:01:00"},
        {4320, 960, 4, 2, 1, 480, "02:01:480"},
        {38400, 960, 4, 11, 1, 0, "11:01:00"},
        {380160, 960, 4, 100, 1, 0, "100:01:00"},
        {-1, 960, 4, 0, 4, 959, "00:04:959"},
        {2880, 960, 3, 2, 1, 0, "02:01:00"},
        {0, 960, 0, 0, 0, 0, "00:00:00"},  // 0 beats per bar: 0 / 0 is not a number
        {100, 960, 0, big, 0, 100, "2147483647:00:100"},
        {100, 0, 4, big, 0, 0, "2147483647:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TransportPosition p = transport_position(c.tick, c.per_beat, c.per_bar_beats);
        EXPECT_EQ(p.bar, c.bar);
        EXPECT_EQ(p.beat, c.beat);
        EXPECT_EQ(p.tick, c.in_beat);
        EXPECT_EQ(position_readout_text(p), c.text);
    }
}

TEST(PositionReadout, TwoDigitsPadsOnlyBelowTen)
{
    EXPECT_EQ(two_digits(0), "00");
    EXPECT_EQ(two_digits(9), "09");
    EXPECT_EQ(two_digits(10), "10");
    EXPECT_EQ(two_digits(959), "959");
    // Padding goes by the value being under ten, not by the length of its text, so the zero lands
    // before the minus sign.
    EXPECT_EQ(two_digits(-1), "0-1");
    EXPECT_EQ(two_digits(-12), "0-12");
}

TEST(PositionReadout, TicksPerBarSaturates)
{
    EXPECT_EQ(transport_position(0, 960, 4).ticks_per_bar, 3840);
    // 2^20 × 2^20 is 2^40, which must clamp to the 32-bit maximum instead of wrapping.
    EXPECT_EQ(transport_position(0, 1 << 20, 1 << 20).ticks_per_bar, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace zorvi

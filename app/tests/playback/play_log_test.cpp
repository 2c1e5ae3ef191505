// The ZORVI_LOG switch: read once, in a fresh process each (the switch is computed on first use).
#include "playback/play_log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvi {
namespace {

void write_with(const char* value)
{
    if (value)
        setenv("ZORVI_LOG", value, 1);
    else
        unsetenv("ZORVI_LOG");
    write_play_log("[PLAY] transport.playing=true, playhead timer started");
    std::fputs("end\n", stderr);
    std::exit(0);
}

TEST(PlayLog, AnyTextSwitchesItOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* value : {"", "0", "off", "1"})
        EXPECT_EXIT(write_with(value), testing::ExitedWithCode(0),
                    "^\\[PLAY\\] transport.playing=true, playhead timer started\nend\n$")
            << value;
}

TEST(PlayLog, UnsetOrNotTextLeavesItOff)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(write_with(nullptr), testing::ExitedWithCode(0), "^end\n$");
    EXPECT_EXIT(write_with("\xff"), testing::ExitedWithCode(0), "^end\n$");
}

}  // namespace
}  // namespace zorvi

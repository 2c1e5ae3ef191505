// What a stream that takes over feeds in a JACK server's graph: what the one before it fed, channel by channel, of
// the ports still there; the system's playback ports, one a channel, when none of them is.

#include <daw/audio/backend.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daw {
namespace {

// Each row hands wiring_to_restore an earlier wiring, the ports present now, the playback ports
// and a channel count, and compares the whole result. Together the rows fix that the fallback is
// decided for the stream, not per channel: while one earlier port survives, a channel that lost
// its own stays empty, and only when none survives do the playback ports step in.
TEST(Wiring, AStreamThatTakesOverFeedsWhatTheOneBeforeItFed)
{
    const std::vector<std::string> playback = {"system:playback_1", "system:playback_2"};
    // The recorder ports that some rows name are left out on purpose: they play the ports that
    // went away.
    const std::vector<std::string> inputs = {"system:playback_1", "system:playback_2", "mixer:in_1", "mixer:in_2"};
    const struct {
        const char* name;
        // The outer index is the channel, the inner list the ports it fed. No channels and
        // channels with empty lists both lead to the playback ports.
        Wiring before;
        std::vector<std::string> inputs;
        std::vector<std::string> playback;
        // Sets the length of the expected wiring: two channels with one playback port still give
        // two entries, the second empty.
        std::size_t channels;
        Wiring expected;
    } cases[] = {
        {"the user's own connections, kept channel by channel",
         {{"mixer:in_1", "system:playback_2"}, {"system:playback_1"}},
         inputs,
         playback,
         2,
         {{"mixer:in_1", "system:playback_2"}, {"system:playback_1"}}},
        {"a channel the user left unconnected stays so",
         {{"mixer:in_2"}, {}},
         inputs,
         playback,
         2,
         {{"mixer:in_2"}, {}}},
        {"a port that went away is dropped, the rest kept",
         {{"recorder:in_1", "mixer:in_1"}, {"recorder:in_2"}},
         inputs,
         playback,
         2,
         {{"mixer:in_1"}, {}}},
        {"nothing fed: the system's playback ports",
         {{}, {}},
         inputs,
         playback,
         2,
         {{"system:playback_1"}, {"system:playback_2"}}},
        {"nothing known of the stream before", {}, inputs, playback, 2, {{"system:playback_1"}, {"system:playback_2"}}},
        {"every port it fed went away (a server started again without them)",
         {{"recorder:in_1"}, {"recorder:in_2"}},
         playback,
         playback,
         2,
         {{"system:playback_1"}, {"system:playback_2"}}},
        {"a mono stream takes the first playback port", {{}}, inputs, playback, 1, {{"system:playback_1"}}},
        {"more channels than playback ports",
         {},
         {"system:playback_1"},
         {"system:playback_1"},
         2,
         {{"system:playback_1"}, {}}},
        {"no playback ports at all", {}, {}, {}, 2, {{}, {}}},
        {"a port named twice is fed once",
         {{"mixer:in_1", "mixer:in_1"}, {}},
         inputs,
         playback,
         2,
         {{"mixer:in_1"}, {}}},
    };
    // A mismatch prints the row's name and the loop goes on, so one run shows every failing row.
    for (const auto& c : cases)
        EXPECT_EQ(wiring_to_restore(c.before, c.inputs, c.playback, c.channels), c.expected) << c.name;
}

}  // namespace
}  // namespace daw

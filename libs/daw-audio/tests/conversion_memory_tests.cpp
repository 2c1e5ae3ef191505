// A long file's conversion to the engine's rate runs on helper threads while it decodes: memory that runs out
// while they start fails the conversion with std::bad_alloc (which its caller reports as "out of memory") or
// leaves their runs to the writing thread, and never ends the program with threads still running.

#include "support/alloc_hook.hpp"

#include <daw/audio/sample_builder.hpp>

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace daw {
namespace {

TEST(ConversionMemory, RunningOutWhileTheHelpersStartFailsOrConvertsNeverTerminates)
{
    const std::vector<float> second(44100, 0.25f);
    // Long enough (over a million converted values) to be split over helper threads.
    constexpr int kSeconds = 24;
    std::size_t converted = 0;
    std::size_t refused = 0;
    // Every allocation count from none up, then doubling, until one run has enough for the whole conversion.
    for (long allowed = 0; converted == 0 && allowed < (1L << 20); allowed = allowed < 64 ? allowed + 1 : allowed * 2) {
        SampleBufferBuilder builder(48000);
        builder.begin(44100, 1, 0);
        try {
            const testing::FailAllocationsAfter failing(allowed);
            for (int s = 0; s < kSeconds; ++s) ASSERT_TRUE(builder.write(second));
            const SampleHandle sample = builder.finish();
            ASSERT_TRUE(sample);
            EXPECT_EQ(sample->frames(), std::size_t{48000} * kSeconds) << allowed;
            ++converted;
        } catch (const std::bad_alloc&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0u);
    EXPECT_GT(converted, 0u);
}

}  // namespace
}  // namespace daw

// A stop asked while a file's conversion to the engine's rate is still running on its helper threads.

#include "support/wav_file.hpp"

#include <daw/audio/sample_builder.hpp>
#include <daw/core/sanitizer.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace daw {
namespace {

using testing::numbered_frames;

// The runs still converting when the decode has ended are waited for at finish(): a stop asked then is seen
// within a tenth of a second, timed against the same finish left to run, and leaves no buffer.
TEST(SampleBufferBuilder, AStopAskedWhileTheLastRunsConvertIsSeenAtOnce)
{
    class Stoppable final : public SampleBufferBuilder {
    public:
        Stoppable() : SampleBufferBuilder(44100) {}
        bool stop_requested() const override { return stop.load(); }
        std::atomic<bool> stop{false};
    };
    using Clock = std::chrono::steady_clock;
    // A minute at 192 kHz handed over in one chunk: its conversion is still running when finish() is called.
    const auto samples = numbered_frames(192000 * 60, 2);
    const auto fill = [&](Stoppable& builder) {
        builder.begin(192000, 2, 192000 * 60);
        ASSERT_TRUE(builder.write(samples));
    };
    Stoppable left;
    fill(left);
    auto t0 = Clock::now();
    ASSERT_TRUE(left.finish());
    const auto left_to_run = Clock::now() - t0;

    Stoppable stopped;
    fill(stopped);
    t0 = Clock::now();
    const auto raised = t0 + left_to_run / 8;
    std::thread stopper([&] {
        std::this_thread::sleep_until(raised);
        stopped.stop = true;
    });
    const SampleHandle none = stopped.finish();
    const auto ended = Clock::now();
    stopper.join();
    // Seen within a tenth of a second (more under a sanitizer), and before five eighths of the finish left to run:
    // a stop not looked at runs on for seven eighths, however fast the machine is.
    const auto bound =
        std::min<Clock::duration>(std::chrono::milliseconds(100) * kSanitizerSlowdown, left_to_run * 5 / 8);
    if (ended > raised) {
        EXPECT_FALSE(none);
        EXPECT_LE(ended - raised, bound) << "a finish that ran "
                                         << std::chrono::duration_cast<std::chrono::milliseconds>(left_to_run).count()
                                         << " ms when left to run";
    }
    EXPECT_FALSE(stopped.write(samples));  // and the decode's next chunk is refused
}

}  // namespace
}  // namespace daw

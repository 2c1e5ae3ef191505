// A stop asked while a file's conversion to the engine's rate is still running on its helper threads.

#include "support/wav_file.hpp"

#include <daw/audio/sample_builder.hpp>
#include <daw/core/sanitizer.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace daw {
namespace {

using testing::numbered_frames;

// The runs still converting are given up, within a tenth of a second, wherever the builder lets them go: at
// finish() when a stop is asked while it waits for them, at a new begin() and when the builder goes. Each is timed
// against the same finish left to run.
TEST(SampleBufferBuilder, RunsStillConvertingAreGivenUpAtOnce)
{
    class Stoppable final : public SampleBufferBuilder {
    public:
        Stoppable() : SampleBufferBuilder(44100) {}
        bool stop_requested() const override { return stop.load(); }
        std::atomic<bool> stop{false};
    };
    using Clock = std::chrono::steady_clock;
    // A minute at 192 kHz handed over in one chunk: its conversion is still running when write() returns.
    const auto samples = numbered_frames(192000 * 60, 2);
    const auto fill = [&](Stoppable& builder) {
        builder.begin(192000, 2, 192000 * 60);
        ASSERT_TRUE(builder.write(samples));
    };
    Clock::duration left_to_run{};
    {
        Stoppable left;
        fill(left);
        const auto t0 = Clock::now();
        ASSERT_TRUE(left.finish());
        left_to_run = Clock::now() - t0;
    }
    // Seen within a tenth of a second (more under a sanitizer), and before five eighths of the finish left to run:
    // runs not given up go on for seven eighths, however fast the machine is.
    const auto bound =
        std::min<Clock::duration>(std::chrono::milliseconds(100) * kSanitizerSlowdown, left_to_run * 5 / 8);
    const auto said = [&] {
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(left_to_run).count()) +
               " ms when left to run";
    };

    enum class Leave { StopAtFinish, BeginAgain, Destroy };
    const struct {
        const char* what;
        Leave how;
    } cases[] = {{"a stop asked during finish()", Leave::StopAtFinish},
                 {"a new begin()", Leave::BeginAgain},
                 {"the builder's end", Leave::Destroy}};
    for (const auto& c : cases) {
        auto builder = std::make_unique<Stoppable>();
        fill(*builder);
        const auto t0 = Clock::now();
        if (c.how == Leave::BeginAgain) {
            builder->begin(44100, 2, 0);
        } else if (c.how == Leave::Destroy) {
            builder.reset();
        } else {
            const auto raised = t0 + left_to_run / 8;
            std::thread stopper([&] {
                std::this_thread::sleep_until(raised);
                builder->stop = true;
            });
            const SampleHandle none = builder->finish();
            const auto ended = Clock::now();
            stopper.join();
            if (ended > raised) {
                EXPECT_FALSE(none) << c.what;
                EXPECT_LE(ended - raised, bound) << c.what << ", a finish that ran " << said();
            }
            EXPECT_FALSE(builder->write(samples)) << c.what << ": the decode's next chunk is refused";
            continue;
        }
        EXPECT_LE(Clock::now() - t0, bound) << c.what << ", a finish that ran " << said();
    }
}

}  // namespace
}  // namespace daw

// The output latency comes back down: while the transport is stopped and nothing sounds, a step down the ladder
// after each calm spell, to the device's own; a raise soon after a step down makes the next spell twice as long;
// underruns at the top, which nothing can answer, are told in one line a run. The keeper runs on a clock the test
// moves, so minutes pass at once.

#include "support/driven_clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace daw {
namespace {

using namespace std::chrono_literals;
using testing::count_of;
using testing::DrivenRig;

// The underruns the lines of `log` tell of, added up.
int told_in(const std::string& log)
{
    const std::string said = "a saída ficou sem som ";
    int told = 0;
    for (auto at = log.find(said); at != std::string::npos; at = log.find(said, at + 1))
        told += std::stoi(log.substr(at + said.size()));
    return told;
}

TEST(LatencyLowering, StormsAndCalmSpellsGiveTheLatencyInForce)
{
    enum class Do { Storm, Pass, Play, Stop };
    struct Step {
        Do what;
        double amount;   // underruns a second apart for a storm, seconds for a pass
        double latency;  // in force after the step
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a storm to the top comes down a step every 30 s, to the device's own",
         {{Do::Storm, 3, 0.2},
          {Do::Pass, 28, 0.2},
          {Do::Pass, 2.5, 0.14},
          {Do::Pass, 28, 0.14},
          {Do::Pass, 2.5, 0.07},
          {Do::Pass, 30, 0.035},
          {Do::Pass, 120, 0.035}}},
        {"while the song plays it stays up, and once stopped it comes down after a second of silence",
         {{Do::Play, 0, 0.035},
          {Do::Storm, 2, 0.14},
          {Do::Pass, 90, 0.14},
          {Do::Stop, 0, 0.14},
          {Do::Pass, 0.5, 0.14},
          {Do::Pass, 1.5, 0.07},
          {Do::Play, 0, 0.07},
          {Do::Pass, 60, 0.07},
          {Do::Stop, 0, 0.07},
          {Do::Pass, 2, 0.035}}},
        {"a raise within a minute of a step down goes back up and the next spell is twice as long",
         {{Do::Storm, 3, 0.2},
          {Do::Pass, 31, 0.14},
          {Do::Pass, 10, 0.14},
          {Do::Storm, 1, 0.2},
          {Do::Pass, 40, 0.2},
          {Do::Pass, 22, 0.14},
          // The doubled spell stands until that step has held for a minute; then the spells are 30 s again.
          {Do::Pass, 50, 0.14},
          {Do::Pass, 12, 0.07},
          {Do::Pass, 24, 0.07},
          {Do::Pass, 5, 0.035}}},
        {"two early steps in a row: four times as long",
         {{Do::Storm, 1, 0.07},
          {Do::Pass, 31, 0.035},
          {Do::Storm, 1, 0.07},
          {Do::Pass, 58, 0.07},
          {Do::Pass, 4, 0.035},
          {Do::Storm, 1, 0.07},
          {Do::Pass, 118, 0.07},
          {Do::Pass, 4, 0.035}}},
        {"a raise long after a step down waits the ordinary spell",
         {{Do::Storm, 1, 0.07},
          {Do::Pass, 31, 0.035},
          {Do::Pass, 70, 0.035},
          {Do::Storm, 1, 0.07},
          {Do::Pass, 31, 0.035}}},
        {"underruns at the top start the spell again",
         {{Do::Storm, 3, 0.2}, {Do::Pass, 20, 0.2}, {Do::Storm, 1, 0.2}, {Do::Pass, 25, 0.2}, {Do::Pass, 7, 0.14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrivenRig d;
        ASSERT_TRUE(d.rig.engine);
        ASSERT_TRUE(d.pass(1));
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            switch (step.what) {
            case Do::Storm:
                for (int n = 0; n < static_cast<int>(step.amount); ++n) {
                    ASSERT_TRUE(d.pass(1));
                    ASSERT_TRUE(d.buffer(true));
                }
                break;
            case Do::Pass: ASSERT_TRUE(d.pass(step.amount)) << "step " << i; break;
            case Do::Play: d.rig.edit([](Transport& t) { t.playing = true; }); break;
            case Do::Stop: d.rig.edit([](Transport& t) { t.playing = false; }); break;
            }
            EXPECT_EQ(d.latency(), step.latency) << "after step " << i;
        }
        EXPECT_EQ(d.rig.output().lowest, 0.035);
    }
}

TEST(LatencyLowering, AStepDownIsSaidAndOpensTheStreamAtTheLowerLatency)
{
    DrivenRig d;
    ASSERT_TRUE(d.rig.engine);
    ASSERT_TRUE(d.pass(1));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(d.buffer(true));
    ASSERT_TRUE(d.pass(31));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "\n"), 2u) << log;
    EXPECT_EQ(count_of(log, "latência de saída reduzida de 70 ms para 35 ms"), 1u) << log;
    ASSERT_EQ(d.rig.host.streams->count(), 3u);
    EXPECT_EQ(d.in_force()->latency, 0.035);
    EXPECT_EQ(d.rig.output().lowerings, 1u);
}

TEST(LatencyLowering, UnderrunsNothingCanAnswerAreToldOnceARunRateLimited)
{
    DrivenRig d(true);
    ASSERT_TRUE(d.rig.engine);
    ASSERT_TRUE(d.pass(1));
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(d.pass(1));
        ASSERT_TRUE(d.buffer(true));
    }
    ASSERT_EQ(d.latency(), kOutputLatencyCap);
    ::testing::internal::CaptureStderr();
    // A run of five gaps within a second at the top: one line once the run has ended, with the count.
    ASSERT_TRUE(d.pass(1));
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(d.buffer(true));
        ASSERT_TRUE(d.pass(0.25));
    }
    ASSERT_TRUE(d.pass(0.5));
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "\n"), 0u) << "said before the run ended: " << log;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(d.pass(1));
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "\n"), 1u) << log;
    EXPECT_EQ(count_of(log, "[audio] a saída ficou sem som 5 vezes a 200 ms"), 1u) << log;

    // Gaps every two seconds from then on: at most one line every ten seconds, each with its count.
    ::testing::internal::CaptureStderr();
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(d.buffer(true));
        ASSERT_TRUE(d.pass(2));
    }
    ASSERT_TRUE(d.pass(10));
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(log, "\n"), 2u) << log;
    EXPECT_EQ(told_in(log), 10) << log;
    EXPECT_EQ(d.rig.output().unanswered, 15u);
    EXPECT_EQ(d.rig.output().raises, 3u);
}

}  // namespace
}  // namespace daw

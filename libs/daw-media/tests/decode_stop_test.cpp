// A decode is stopped wherever it spends its time: opening the file, reading its header's tags, decoding.

#include "fixtures.hpp"

#include <daw/core/sanitizer.hpp>
#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace daw {
namespace {

using Clock = std::chrono::steady_clock;

class StoppableSink final : public AudioSink {
public:
    void begin(std::uint32_t, std::uint16_t, std::uint64_t) override {}
    bool write(std::span<const float>) override { return true; }
    bool stop_requested() const override { return stop.load(); }
    std::atomic<bool> stop{false};
};

// A FLAC file whose header holds `tags` tags before its `blocks` frames of verbatim stereo samples.
std::vector<std::uint8_t> tagged_flac(std::size_t tags, std::size_t blocks)
{
    test::FlacBytes flac;
    flac.channels = 2;
    flac.tag_count = tags;
    for (std::size_t n = 0; n < blocks; ++n) {
        test::FlacFrameBytes frame;
        for (std::size_t i = 0; i < 2 * 4096; ++i)
            frame.samples.push_back(static_cast<std::int32_t>((i * 31 + n) % 20000) - 10000);
        flac.frames.push_back(std::move(frame));
    }
    return test::flac_file_bytes(flac);
}

TEST(DecodeStop, IsSeenWithinATenthOfASecondWhereverTheDecodeIs)
{
    const test::TempDir dir;
    test::write_bytes(dir / "tagged.flac", tagged_flac(30'000, 400));

    // The same decode left to run, for the moments the stop is asked at.
    StoppableSink free_run;
    const auto t0 = Clock::now();
    const auto whole = stream_audio_file(dir / "tagged.flac", free_run);
    const auto left_to_run = Clock::now() - t0;
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    EXPECT_EQ(whole->frames, 400u * 4096u);

    // Asked from the start to the end of that run: opening, the tags, the packets.
    constexpr int kMoments = 10;
    for (int k = 0; k < kMoments; ++k) {
        StoppableSink sink;
        const auto start = Clock::now();
        const auto raise_at = start + left_to_run * k / kMoments;
        std::thread stopper([&] {
            std::this_thread::sleep_until(raise_at);
            sink.stop = true;
        });
        const auto result = stream_audio_file(dir / "tagged.flac", sink);
        const auto ended = Clock::now();
        stopper.join();
        if (result.ok()) continue;  // the run ended before the stop was asked
        EXPECT_EQ(result.error().kind, MediaErrorKind::Stopped) << result.error().message;
        const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(ended - std::max(raise_at, start));
        EXPECT_LE(late.count(), 100 * kSanitizerSlowdown)
            << "stop asked " << k << "/" << kMoments << " of the way through "
            << std::chrono::duration_cast<std::chrono::milliseconds>(left_to_run).count() << " ms";
    }
}

}  // namespace
}  // namespace daw

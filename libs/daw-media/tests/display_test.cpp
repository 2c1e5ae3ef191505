// The mono mix, the display copy and the finishing step of every reader.

#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace daw {
namespace {

TEST(DownmixToMono, FollowsTheChannelCount)
{
    const struct {
        std::vector<float> samples;
        std::uint16_t channels;
        std::vector<float> mono;
    } cases[] = {
        {{0.2f, 0.4f, -1.0f, 1.0f}, 2, {(0.2f + 0.4f) * 0.5f, 0.0f}},
        {{0.2f, 0.4f, 0.7f}, 2, {(0.2f + 0.4f) * 0.5f, 0.7f}},      // a lone value at the end is kept
        {{0.1f, 0.9f, 0.9f, -0.3f, 0.5f, 0.5f}, 3, {0.1f, -0.3f}},  // three or more: the first channel
        {{0.1f, 0.9f, 0.9f, 0.6f}, 3, {0.1f, 0.6f}},                // a short last frame gives its first value
        {{0.5f, -0.5f}, 1, {0.5f, -0.5f}},
        {{0.5f, -0.5f}, 0, {0.5f, -0.5f}},
        {{}, 2, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(downmix_to_mono(c.samples, c.channels), c.mono) << c.channels;
}

TEST(DecimateForDisplay, CopiesUpToTheLimit)
{
    const std::vector<float> mono(kDisplayCopyLimit, 0.25f);
    EXPECT_EQ(decimate_for_display(mono), mono);
    EXPECT_TRUE(decimate_for_display({}).empty());
}

TEST(DecimateForDisplay, ReducesLongerMixesToExtremesInTheOrderTheyOccur)
{
    // One past the limit: buckets of 2, the last holding one value.
    std::vector<float> mono(kDisplayCopyLimit + 1, 0.0f);
    mono[0] = 0.5f;  // the largest first
    mono[1] = -0.5f;
    mono[2] = -0.25f;  // the smallest first
    mono[3] = 0.75f;
    mono[4] = 3.0f;  // clamped to 1, and ahead of the smallest
    mono[5] = 0.1f;
    mono[6] = std::numeric_limits<float>::quiet_NaN();  // passed over
    mono[7] = -0.125f;
    mono.back() = 0.3f;  // a bucket of one value v gives (v, v)
    const auto display = decimate_for_display(mono);
    ASSERT_EQ(display.size(), 1'048'578u);
    const std::vector<float> head(display.begin(), display.begin() + 10);
    EXPECT_EQ(head, (std::vector<float>{0.5f, -0.5f, -0.25f, 0.75f, 1.0f, 0.1f, -0.125f, -0.125f, 0.0f, 0.0f}));
    EXPECT_EQ(display[display.size() - 2], 0.3f);
    EXPECT_EQ(display.back(), 0.3f);
}

TEST(DecimateForDisplay, TiesGoSmallestFirstAndBucketsGrowWithLength)
{
    // Three times the limit: buckets of 3, each of equal values, whose tie puts the smallest first.
    const std::vector<float> flat(3 * kDisplayCopyLimit, -2.0f);
    const auto display = decimate_for_display(flat);
    ASSERT_EQ(display.size(), 2 * kDisplayCopyLimit);
    EXPECT_EQ(display[0], -1.0f);
    EXPECT_EQ(display[1], -1.0f);

    // A bucket of NaN only shows as silence.
    std::vector<float> nan_bucket(kDisplayCopyLimit + 2, 0.5f);
    nan_bucket[0] = nan_bucket[1] = std::numeric_limits<float>::quiet_NaN();
    const auto shown = decimate_for_display(nan_bucket);
    EXPECT_EQ(shown[0], 0.0f);
    EXPECT_EQ(shown[1], 0.0f);
    EXPECT_EQ(shown[2], 0.5f);
}

TEST(FinishDecodedAudio, DropsAnIncompleteLastFrame)
{
    const auto result = finish_decoded_audio({0.1f, 0.3f, 0.5f, 0.7f, 0.9f}, 10, 2);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->samples, (std::vector<float>{0.1f, 0.3f, 0.5f, 0.7f}));
    EXPECT_EQ(result->mono.size(), 2u);
    EXPECT_FLOAT_EQ(result->duration_s, 0.2f);
}

TEST(FinishDecodedAudio, RefusesASampleRateOfZero)
{
    const auto result = finish_decoded_audio({0.1f}, 0, 1);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, MediaErrorKind::InvalidHeader);
}

TEST(FinishDecodedAudio, BuildsThePyramidFromTheDisplayCopy)
{
    std::vector<float> samples(2 * (kDisplayCopyLimit + 10), 0.5f);
    const auto result = finish_decoded_audio(std::move(samples), 44100, 2);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->mono.size(), kDisplayCopyLimit + 10);
    EXPECT_EQ(result->display.size(), 2 * ((kDisplayCopyLimit + 10 + 1) / 2));
    std::uint64_t covered = 0;
    for (const auto& bin : result->pyramid.front()) covered += bin.count;
    EXPECT_EQ(covered, result->display.size());
    EXPECT_EQ(result->pyramid.back().size(), 1u);
}

}  // namespace
}  // namespace daw

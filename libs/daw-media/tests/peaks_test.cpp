// Peak bins, the peak pyramid and the peak envelope.

#include <daw/media/peaks.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace daw {
namespace {

// Zero takes part in both extremes, so two positive samples still give a minimum of 0. Clamping
// comes before squaring: -2.0 adds 1.0 to the sum of squares, not 4.0.
TEST(BinPeaks, StartsBothExtremesFromZeroAndClamps)
{
    const struct {
        std::vector<float> samples;
        std::size_t run;
        // The count is the run's length, shorter for a leftover run at the end. A NaN still counts
        // (2 in the NaN case) but adds nothing to the extremes or the sum.
        std::vector<PeakBin> bins;
    } cases[] = {
        {{0.5f, 0.7f}, 2, {{0.0f, 0.7f, 0.5f * 0.5f + 0.7f * 0.7f, 2}}},
        {{-2.0f}, 1, {{-1.0f, 0.0f, 1.0f, 1}}},
        {{0.5f, -0.25f, 0.1f}, 2, {{-0.25f, 0.5f, 0.25f + 0.0625f, 2}, {0.0f, 0.1f, 0.1f * 0.1f, 1}}},
        {{std::numeric_limits<float>::quiet_NaN(), -0.5f}, 2, {{-0.5f, 0.0f, 0.25f, 2}}},  // NaN passed over
        {{}, 4, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(bin_peaks(c.samples, c.run), c.bins);
}

TEST(BuildPeakPyramid, HalvesEachLevelDownToOneBin)
{
    // Five samples pair up as 2, 2, 1. The odd bin goes up alone, giving 4, 1 and then 5. No
    // samples give no levels at all, not one empty level.
    const struct {
        std::size_t samples;
        std::vector<std::vector<std::uint32_t>> counts;  // per level, the count of each bin
    } cases[] = {
        {0, {}}, {1, {{1}}}, {2, {{2}}}, {5, {{2, 2, 1}, {4, 1}, {5}}}, {8, {{2, 2, 2, 2}, {4, 4}, {8}}},
    };
    for (const auto& c : cases) {
        const auto pyramid = build_peak_pyramid(std::vector<float>(c.samples, 0.5f));
        std::vector<std::vector<std::uint32_t>> counts;
        for (const auto& level : pyramid) {
            counts.emplace_back();
            for (const auto& bin : level) counts.back().push_back(bin.count);
        }
        EXPECT_EQ(counts, c.counts) << c.samples << " samples";
    }
}

TEST(BuildPeakPyramid, MergesExtremesAndSums)
{
    // The base bins cover {0.5, -0.25}, {0.75, 0.0} and {-1.5}, the last clamped to -1.0.
    const auto pyramid = build_peak_pyramid(std::vector<float>{0.5f, -0.25f, 0.75f, 0.0f, -1.5f});
    ASSERT_EQ(pyramid.size(), 3u);
    EXPECT_EQ(pyramid[1][0], (PeakBin{-0.25f, 0.75f, (0.25f + 0.0625f) + (0.5625f + 0.0f), 4}));
    EXPECT_EQ(pyramid[1][1], (PeakBin{-1.0f, 0.0f, 1.0f, 1}));  // a lone bin is copied
    // The top minimum comes from the lone last bin, so losing an odd bin on the way up would show
    // here.
    EXPECT_EQ(pyramid[2][0].min, -1.0f);
    EXPECT_EQ(pyramid[2][0].max, 0.75f);
    EXPECT_EQ(pyramid[2][0].count, 5u);
}

TEST(ComputePeakEnvelope, LiesBetweenRmsAndPeak)
{
    const struct {
        const char* what;
        std::vector<float> samples;
        // A column is rms + (peak - rms) / 4, kept within 0.002 and 1. For {0.8, 0, 0, 0} the rms
        // is sqrt(0.64 / 4) = 0.4, which gives 0.5. A NaN still counts in the divisor of the mean.
        float expected;
    } cases[] = {
        {"a single sample", {0.5f}, 0.5f},
        {"silence is never 0", {0.0f, 0.0f}, 0.002f},
        {"a full-scale square wave", {1.0f, -1.0f, 1.0f, -1.0f}, 1.0f},
        {"a peak over rms", {0.8f, 0.0f, 0.0f, 0.0f}, 0.4f + (0.8f - 0.4f) * 0.25f},
        {"limited to 1", {4.0f}, 1.0f},
        {"NaN passed over",
         {std::numeric_limits<float>::quiet_NaN(), 0.5f},
         std::sqrt(0.25f / 2) + (0.5f - std::sqrt(0.25f / 2)) * 0.25f},
    };
    for (const auto& c : cases) {
        const auto envelope = compute_peak_envelope(c.samples, 1);
        ASSERT_EQ(envelope.size(), 1u);
        EXPECT_FLOAT_EQ(envelope[0], c.expected) << c.what;
    }
}

TEST(ComputePeakEnvelope, GivesOneSampleAColumnAndZeroPastTheEnd)
{
    const auto envelope = compute_peak_envelope(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 10);
    ASSERT_EQ(envelope.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(envelope[i], 0.1f * static_cast<float>(i + 1));
    // Columns without samples are exactly 0, unlike silent ones, which get the 0.002 floor.
    for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(envelope[i], 0.0f);
    EXPECT_EQ(compute_peak_envelope({}, 3), PeakEnvelope(3, 0.0f));
    EXPECT_TRUE(compute_peak_envelope(std::vector<float>{0.5f}, 0).empty());
}

TEST(ComputePeakEnvelope, LeavesNoSampleOutOfTheColumns)
{
    // 1,000 samples over 300 columns: one spike at each end must reach the first and the last column, and each
    // column covers 3 or 4 samples.
    std::vector<float> samples(1000, 0.0f);
    samples.front() = 1.0f;
    samples.back() = 1.0f;
    const auto envelope = compute_peak_envelope(samples, 300);
    ASSERT_EQ(envelope.size(), 300u);
    // The first column holds 3 samples and gives about 0.68; the last holds 4 and gives 0.625.
    EXPECT_GT(envelope.front(), 0.5f);
    EXPECT_GT(envelope.back(), 0.5f);
    // Exact equality shows that neither spike leaks into a neighbouring column.
    for (std::size_t i = 1; i + 1 < 300; ++i) EXPECT_EQ(envelope[i], 0.002f) << i;

    // Column widths: a lone spike shows its column's width through its rms.
    for (const std::size_t at : {0u, 3u, 996u, 999u}) {
        std::vector<float> one(1000, 0.0f);
        one[at] = 1.0f;
        const auto env = compute_peak_envelope(one, 300);
        // Column c starts at sample c * 1000 / 300, rounded down. Sample 3 gives 2199 / 1000 - 1 =
        // 1, and column 1 does start at 3.
        const std::size_t column = ((at + 1) * 300 + 999) / 1000 - 1;  // the last column starting at or before it
        // Both bounds must be rounded down before subtracting: column 299 runs from 996 to 1000,
        // so its width is 4.
        const auto width = static_cast<float>((column + 1) * 1000 / 300 - column * 1000 / 300);
        const float rms = std::sqrt(1.0f / width);
        EXPECT_FLOAT_EQ(env[column], rms + (1.0f - rms) * 0.25f) << at;
    }
}

}  // namespace
}  // namespace daw

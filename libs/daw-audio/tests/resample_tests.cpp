// The resampler against the formula evaluated directly, bit for bit.

#include "support/resample_direct.hpp"

#include <daw/audio/resample.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

namespace daw {
namespace {

std::vector<float> noise(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (float& x : v) x = d(rng);
    return v;
}

unsigned seed_from_env()
{
    const char* s = std::getenv("ZORVI_SEED");
    return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20251215u;
}

TEST(Resample, BitIdenticalToTheDirectFormula)
{
    const unsigned seed = seed_from_env();
    const struct {
        std::uint32_t a, b;
        std::size_t n;
    } cases[] = {
        {44100, 48000, 20000}, {96000, 48000, 20000}, {48000, 44100, 20000}, {22050, 48000, 5000},
        {48000, 96000, 5000},  {8000, 44100, 3000},   {44100, 22050, 5000},  {48000, 8000, 9000},
        {44100, 48001, 4000},  {7, 3, 500},           {3, 7, 500},           {192000, 44100, 8000},
    };
    for (const auto& c : cases) {
        const auto x = noise(c.n, seed + c.a + c.b);
        const auto expected = reference::resample_direct(x, c.a, c.b);
        const auto got = resample_sinc(x, c.a, c.b);
        ASSERT_EQ(got.size(), expected.size()) << c.a << "→" << c.b;
        EXPECT_EQ(std::memcmp(got.data(), expected.data(), got.size() * sizeof(float)), 0)
            << c.a << "→" << c.b << ", seed " << seed << " (rerun with ZORVI_SEED)";
    }
}

// A conversion cut into ranges (as the loader computes them on several threads) is the whole conversion, bit for
// bit, wherever the cuts fall, the start and the end with their edge handling included.
TEST(Resample, RangesPutTogetherAreTheWholeConversion)
{
    const unsigned seed = seed_from_env();
    const struct {
        std::uint32_t a, b;
        std::size_t n;
    } cases[] = {
        {44100, 48000, 20000}, {48000, 44100, 20000}, {96000, 48000, 9000}, {7, 3, 500}, {44100, 44100, 300},
    };
    for (const auto& c : cases) {
        const auto x = noise(c.n, seed + c.a);
        const auto whole = resample_sinc(x, c.a, c.b);
        ASSERT_EQ(resampled_length(x.size(), c.a, c.b), whole.size());
        const std::size_t m = whole.size();
        for (const std::size_t cut : {std::size_t{1}, std::size_t{3}, m / 3, m / 2 + 1, m - 2}) {
            std::vector<float> pieces(m, -7.0f);
            resample_sinc_range(x, c.a, c.b, 0, std::span<float>(pieces.data(), cut));
            resample_sinc_range(x, c.a, c.b, cut, std::span<float>(pieces.data() + cut, m - cut));
            EXPECT_EQ(std::memcmp(pieces.data(), whole.data(), m * sizeof(float)), 0)
                << c.a << "→" << c.b << " cut at " << cut << ", seed " << seed;
        }
    }
}

// Deep into an hour-long file the centres i × c carry fewer fraction bits, so the weights of one phase change
// now and then: outputs taken from there, computed from a window of exactly the input they read, are the
// formula's, bit for bit, for every rate pair; and the reach and the outputs within a prefix are the formula's
// own bounds.
TEST(Resample, DeepIntoALongInputTheWindowsAreTheFormula)
{
    const unsigned seed = seed_from_env();
    const struct {
        std::uint32_t a, b;
    } rates[] = {
        {48000, 44100}, {44100, 48000},  {96000, 44100}, {88200, 48000}, {22050, 48000},
        {8000, 44100},  {192000, 48000}, {44100, 48001}, {32000, 44100}, {48000, 96000},
    };
    for (const auto& r : rates) {
        const std::size_t n = std::size_t{r.a} * 3600;  // an hour of input
        for (const std::size_t first :
             {std::size_t{0}, resampled_length(n, r.a, r.b) / 3, resampled_length(n, r.a, r.b) - 3000}) {
            const std::size_t count = std::min<std::size_t>(3000, resampled_length(n, r.a, r.b) - first);
            const InputReach reach = resample_reach(r.a, r.b, first, count);
            const auto lo = static_cast<std::size_t>(std::max<std::int64_t>(reach.lo, 0));
            const auto hi =
                static_cast<std::size_t>(std::min<std::int64_t>(reach.hi, static_cast<std::int64_t>(n) - 1));
            const auto window = noise(hi - lo + 1, seed + r.a + static_cast<unsigned>(first));
            std::vector<float> got(count, -7.0f);
            resample_sinc_window(window, lo, n, r.a, r.b, first, got);
            const auto at = [&](std::size_t k) {
                EXPECT_TRUE(k >= lo && k <= hi) << "read outside the reach: " << k;
                return window[std::clamp(k, lo, hi) - lo];
            };
            for (std::size_t i = 0; i < count; ++i) {
                const float expected = reference::direct_output(at, n, r.a, r.b, first + i);
                ASSERT_EQ(std::memcmp(&got[i], &expected, sizeof(float)), 0)
                    << r.a << "→" << r.b << " output " << first + i << ", seed " << seed << " (rerun with ZORVI_SEED)";
            }
        }
        // Outputs within a prefix read nothing past it, and one more would.
        for (const std::size_t prefix : {std::size_t{1}, std::size_t{20}, n / 2, n}) {
            const std::size_t within = resample_outputs_within(prefix, r.a, r.b);
            if (within > 0) {
                EXPECT_LE(resample_reach(r.a, r.b, within - 1, 1).hi, static_cast<std::int64_t>(prefix) - 1);
            }
            EXPECT_GT(resample_reach(r.a, r.b, within, 1).hi, static_cast<std::int64_t>(prefix) - 1)
                << r.a << "→" << r.b;
        }
    }
}

TEST(Resample, OutputLengthsAndTrivialRates)
{
    const std::vector<float> thousand(1000, 0.25f);
    EXPECT_EQ(resample_sinc(thousand, 44100, 48000).size(), 1089u);
    EXPECT_EQ(resample_sinc(thousand, 96000, 48000).size(), 500u);
    EXPECT_EQ(resample_sinc(thousand, 48000, 48000), thousand);
    EXPECT_EQ(resample_sinc(thousand, 0, 48000), thousand);
    EXPECT_EQ(resample_sinc(thousand, 48000, 0), thousand);
    EXPECT_TRUE(resample_sinc({}, 44100, 48000).empty());
}

TEST(Resample, ConstantSignalStaysConstant)
{
    const std::vector<float> flat(3000, 0.5f);
    for (const auto& [a, b] : {std::pair{44100u, 48000u}, std::pair{96000u, 48000u}}) {
        for (float v : resample_sinc(flat, a, b)) ASSERT_NEAR(v, 0.5f, 1e-6f);
    }
}

TEST(Resample, KernelReachAndShape)
{
    // Downsampling by two widens the kernel to 8 source samples each side; upsampling keeps 4.
    EXPECT_EQ(lanczos4_weight(4.0), 0.0);
    EXPECT_GT(std::abs(lanczos4_weight(3.99)), 0.0);
    EXPECT_EQ(lanczos4_weight(0.0), 1.0);
    EXPECT_NEAR(lanczos4_weight(1.0), 0.0, 1e-16);
    EXPECT_NEAR(lanczos4_weight(0.5),
                (2.0 / 3.14159265358979) * std::sin(3.14159265358979 / 8) / (3.14159265358979 / 8), 1e-9);

    std::vector<float> impulse(200, 0.0f);
    impulse[100] = 1.0f;
    const auto down = resample_sinc(impulse, 96000, 48000);
    // Output i is centred on source 2i: it sees the impulse only within 8 source samples.
    EXPECT_NE(down[47], 0.0f);  // centre 94, distance 6
    EXPECT_EQ(down[46], 0.0f);  // centre 92, distance 8: the kernel's edge
    const auto up = resample_sinc(impulse, 48000, 96000);
    EXPECT_NE(up[201], 0.0f);  // centre 100.5
    EXPECT_EQ(up[192], 0.0f);  // centre 96, distance 4
    EXPECT_NE(up[193], 0.0f);  // centre 96.5, distance 3.5
}

}  // namespace
}  // namespace daw

// The renderer on a real Vulkan device (lavapipe on headless machines and in CI).
#include "waveform/waveform_gpu.hpp"
#include "support/gpu_test_device.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace zorvi {
namespace {

// The renderer is fetched once for the suite; when there is none, SetUp fails each test with the
// error kept from that one attempt.
class WaveformGpu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { renderer_ = test::shared_test_renderer(&error_); }
    void SetUp() override { ASSERT_NE(renderer_, nullptr) << "no Vulkan device: " << error_; }

    // Takes the columns by value so that tests can pass brace lists; an empty optional means that
    // no image was made.
    static std::optional<WaveformPixels> draw(std::uint32_t w, std::uint32_t h, std::vector<float> mins,
                                              std::vector<float> maxs, std::uint32_t colour = 0xFFFFFFFF,
                                              float hscale = 1.0f)
    {
        return render_waveform_gpu(*renderer_, w, h, mins, maxs, colour, hscale);
    }

    static inline const WaveformGpuRenderer* renderer_ = nullptr;
    static inline std::string error_;
};

const std::uint8_t* pixel(const WaveformPixels& p, std::uint32_t x, std::uint32_t y)
{
    // Rows are packed without padding, four bytes a pixel: in an image 4 wide, (1, 2) starts at
    // byte (2 * 4 + 1) * 4 = 36. Widening y first keeps the product out of 32-bit arithmetic.
    return p.rgba.data() + (std::size_t{y} * p.width + x) * 4;
}

// Alpha alone decides, so an opaque black bar still counts as drawn.
bool drawn(const WaveformPixels& p, std::uint32_t x, std::uint32_t y) { return pixel(p, x, y)[3] != 0; }

// Rows of column x that are drawn, as [first, last]; {-1, -1} when none.
std::pair<int, int> drawn_rows(const WaveformPixels& p, std::uint32_t x)
{
    // Only the outermost drawn rows are kept; a gap between them would not show in the result.
    int first = -1, last = -1;
    for (std::uint32_t y = 0; y < p.height; ++y) {
        if (!drawn(p, x, y)) continue;
        if (first < 0) first = static_cast<int>(y);
        last = static_cast<int>(y);
    }
    return {first, last};
}

// Even columns full scale, odd columns silent (zero height draws nothing): every bar's extent shows.
std::pair<std::vector<float>, std::vector<float>> alternating(std::size_t n)
{
    // Both vectors start at zero, so the odd columns the loop steps over are already silent.
    std::vector<float> mins(n), maxs(n);
    for (std::size_t i = 0; i < n; i += 2) {
        mins[i] = -1.0f;
        maxs[i] = 1.0f;
    }
    return {mins, maxs};
}

TEST_F(WaveformGpu, BarWidthsFollowTheColumnCount)
{
    struct Case {
        std::uint32_t width;
        std::size_t columns;
        std::uint32_t bar_px;  // pixels per bar
    };
    // With 150 columns in 100 pixels a bar is still one pixel wide, so pixel x shows column x and
    // columns 100 to 149 fall outside the image. With 25 columns each bar takes 100 / 25 = 4
    // pixels.
    for (const Case c : {Case{100, 150, 1}, Case{100, 25, 4}, Case{100, 100, 1}}) {
        auto [mins, maxs] = alternating(c.columns);
        const auto img = draw(c.width, 8, mins, maxs);
        ASSERT_TRUE(img) << c.columns;
        ASSERT_EQ(img->width, c.width);
        for (std::uint32_t x = 0; x < c.width; ++x) {
            // At 4 pixels a bar, x = 5 lies in bar 1, which is silent, and x = 8 in bar 2, which
            // is loud.
            const bool even_bar = (x / c.bar_px) % 2 == 0;
            EXPECT_EQ(drawn(*img, x, 4), even_bar) << "x " << x << " with " << c.columns << " columns";
        }
    }
}

TEST_F(WaveformGpu, VerticalRangeForHscale085AndPositiveBelowTheCentre)
{
    // -0.5 .. 0.5 at hscale 0.85 covers -0.425 .. 0.425: rows 28.75 % .. 71.25 % of 400 = 115 .. 285.
    const auto img = draw(4, 400, {-0.5f, 0.0f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f, 0.0f}, 0xFFFFFFFF, 0.85f);
    ASSERT_TRUE(img);
    // The lower edge at 285 is exclusive, so the last drawn row is 284.
    EXPECT_EQ(drawn_rows(*img, 0), (std::pair{115, 284}));
    EXPECT_EQ(drawn_rows(*img, 1), (std::pair{200, 284}));  // positive half: below the centre line
    EXPECT_EQ(drawn_rows(*img, 2), (std::pair{115, 199}));  // negative half: above it
    EXPECT_EQ(drawn_rows(*img, 3), (std::pair{-1, -1}));
}

TEST_F(WaveformGpu, ValuesAreClampedToFullScale)
{
    const auto img = draw(2, 10, {-5.0f, std::nanf("")}, {5.0f, 0.5f});
    ASSERT_TRUE(img);
    EXPECT_EQ(drawn_rows(*img, 0), (std::pair{0, 9}));
    // The centre of row 7 lies exactly on the bar's lower edge at 7.5, so row 6 is the last one
    // drawn.
    EXPECT_EQ(drawn_rows(*img, 1), (std::pair{5, 6}));  // NaN counts as 0; 0.5 ends at row 7.5
}

TEST_F(WaveformGpu, WidthIsClampedTo8192)
{
    // The width expected below is this limit, so the test device has to offer it in full.
    EXPECT_EQ(renderer_->max_texture_side, kWaveformMaxTextureSide);
    auto [mins, maxs] = alternating(10000);
    const auto img = draw(10000, 2, mins, maxs);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 8192u);
    EXPECT_EQ(img->rgba.size(), 8192u * 2 * 4);
    // Column x still sits at pixel x after the clamp: 8190 is even and loud, 8191 odd and silent.
    // The 1808 columns beyond are cut off, not squeezed in.
    EXPECT_TRUE(drawn(*img, 8190, 1));
    EXPECT_FALSE(drawn(*img, 8191, 1));
}

TEST_F(WaveformGpu, RowPitchIsAlignedAndRowsComeOutUnpadded)
{
    // A pixel is 4 bytes and rows are padded to multiples of 256: 64 pixels fill 256 exactly,
    // while 65 need 260 and so take 512.
    EXPECT_EQ(waveform_readback_row_pitch(64), 256u);
    EXPECT_EQ(waveform_readback_row_pitch(65), 512u);
    EXPECT_EQ(waveform_readback_row_pitch(1), 256u);
    // At 65 px every row is padded to 512 bytes; a bar in the last column shows on every row.
    std::vector<float> mins(65, 0.0f), maxs(65, 0.0f);
    // Only column 64 is loud. The 64-wide draw leaves it out and must be blank, while the 65-wide
    // one shows it at the right edge; padding left in the rows would move it from there.
    mins[64] = -1.0f;
    maxs[64] = 1.0f;
    for (std::uint32_t w : {64u, 65u}) {
        const auto img = draw(w, 3, std::vector<float>(mins.begin(), mins.begin() + w),
                              std::vector<float>(maxs.begin(), maxs.begin() + w));
        ASSERT_TRUE(img);
        ASSERT_EQ(img->rgba.size(), std::size_t{w} * 3 * 4);
        for (std::uint32_t y = 0; y < 3; ++y) {
            EXPECT_EQ(drawn(*img, w - 1, y), w == 65) << w << " row " << y;
            EXPECT_FALSE(drawn(*img, 0, y));
        }
    }
}

TEST_F(WaveformGpu, ColourScalesDrawnPixelsAndLeavesTheRestTransparent)
{
    struct Case {
        std::uint32_t colour;
        std::uint8_t r, g, b;
    };
    // The colour holds red in its lowest byte and alpha in its highest. Alpha scales the colour
    // but not the result's own alpha: 0x800000FF gives red 255 * 128 / 255 = 128 at alpha 255, and
    // 0x00FFFFFF gives opaque black.
    for (const Case c : {Case{0xFF0A0A0A, 10, 10, 10}, Case{0x800000FF, 128, 0, 0}, Case{0x00FFFFFF, 0, 0, 0},
                         Case{0xFF302010, 0x10, 0x20, 0x30}}) {
        const auto img = draw(2, 4, {-1.0f, 0.0f}, {1.0f, 0.0f}, c.colour);
        ASSERT_TRUE(img);
        const std::uint8_t* on = pixel(*img, 0, 1);
        EXPECT_EQ((std::vector<int>{on[0], on[1], on[2], on[3]}), (std::vector<int>{c.r, c.g, c.b, 255}))
            << std::hex << c.colour;
        const std::uint8_t* off = pixel(*img, 1, 1);
        EXPECT_EQ((std::vector<int>{off[0], off[1], off[2], off[3]}), (std::vector<int>{0, 0, 0, 0}));
    }
}

TEST_F(WaveformGpu, EmptyOrMismatchedRequestsGiveNoImage)
{
    // In turn: no width, no height, no columns, and two minima against one maximum.
    EXPECT_FALSE(draw(0, 10, {0.5f}, {0.5f}));
    EXPECT_FALSE(draw(10, 0, {0.5f}, {0.5f}));
    EXPECT_FALSE(draw(10, 10, {}, {}));
    EXPECT_FALSE(draw(10, 10, {0.1f, 0.2f}, {0.5f}));
}

TEST(WaveformGpuNoDevice, FailureLineAndNoRenderer)
{
    // The loader finds no driver at all: the start-up line says so and no renderer is kept.
    EXPECT_EXIT(
        {
            setenv("VK_ICD_FILENAMES", "/nonexistent/zorvi-no-driver.json", 1);
            setenv("VK_DRIVER_FILES", "/nonexistent/zorvi-no-driver.json", 1);
            const auto renderer = init_waveform_gpu(std::cerr);
            std::exit(renderer ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "\\[waveform_gpu\\] falha ao inicializar o renderer: no GPU adapter available");
}

TEST(WaveformGpuNoDevice, DrawWithoutADeviceGivesNothing)
{
    // The request itself is valid, so the missing device is the only reason for an empty result.
    EXPECT_FALSE(render_waveform_gpu(WaveformGpuRenderer{}, 10, 10, std::vector<float>{0.5f}, std::vector<float>{0.5f},
                                     0xFFFFFFFF, 1.0f));
}

}  // namespace
}  // namespace zorvi

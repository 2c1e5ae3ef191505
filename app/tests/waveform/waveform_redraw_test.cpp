/*
 * Follows a redraw request until its image is in the store. Requests are rounded and limited,
 * gathered behind a one-shot timer, then drawn on the GPU from the clip's cached tiles; a callback
 * names each clip whose image is new. The timer comes from a ManualClock, so nothing is drawn
 * until a test ticks it, and the tiles have to be in the cache by then. The fixture shares its
 * cache and image store with the redraw object, which lets tests fill one and read the other
 * directly.
 */
#include "waveform/waveform_redraw.hpp"
#include "support/gpu_test_device.hpp"
#include "support/manual_timers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace zorvi {
namespace {

using test::ManualClock;

TEST(WaveformRequest, RoundingAndLimits)
{
    struct Case {
        std::int32_t id;
        float width, height;
        std::int64_t expect_id;
        std::uint32_t expect_width, expect_height;
    };
    // Sizes round to the nearest pixel, 45.5 going up to 46, and are then held to 16 to 16384 wide
    // and at least 1 high. NaN and negative sizes end at the lower limits, and a negative clip id
    // becomes 0.
    const Case cases[] = {
        {7, 200.4f, 45.5f, 7, 200, 46},  {7, 5, 10, 7, 16, 10},  {7, 20000, 10, 7, 16384, 10},
        {7, std::nanf(""), 0, 7, 16, 1}, {7, -30, -4, 7, 16, 1}, {-3, 100, 10, 0, 100, 10},
    };
    for (const Case& c : cases) {
        const WaveformRedrawRequest r = make_waveform_request(c.id, c.width, c.height, 1, 0, 0);
        EXPECT_EQ(r.clip_id, c.expect_id);
        EXPECT_EQ(r.width, c.expect_width) << c.width;
        EXPECT_EQ(r.height, c.expect_height) << c.height;
    }
}

TEST(WaveformRedrawInstall, WithoutARendererNothingIsDrawn)
{
    ManualClock clock;
    std::ostringstream log;
    const auto redraw = install_waveform_redraw(std::make_shared<WaveformTileCache>(),
                                                std::make_shared<WaveformImages>(), nullptr, {}, clock.factory(), log);
    EXPECT_EQ(redraw, nullptr);
    EXPECT_EQ(log.str(), "[waveform_gpu] Renderer indisponível — waveform desativada\n");
    // Callers need not check for a renderer: a null redraw is accepted.
    request_waveform_redraw(redraw, make_waveform_request(1, 100, 10, 1, 0, 0));  // ignored
}

// The first half of the clip is silent, the second loud: the image must show the loud half on its right.
WaveformTiles half_loud(std::size_t samples)
{
    std::vector<float> s(samples, 0.0f);
    // The sign flips with every sample, so any column covering two or more loud samples reaches
    // both -0.8 and 0.8.
    for (std::size_t i = samples / 2; i < samples; ++i) s[i] = (i % 2) ? 0.8f : -0.8f;
    return WaveformTiles{peaks_for_clip(s), samples};
}

class WaveformRedrawOnGpu : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        const WaveformGpuRenderer* renderer = test::shared_test_renderer(&error);
        ASSERT_NE(renderer, nullptr) << error;
        tiles = std::make_shared<WaveformTileCache>();
        std::ostringstream log;
        // The redraw takes shared ownership of a renderer, while the tests' common one is a plain
        // pointer, so it is given a copy.
        redraw = install_waveform_redraw(
            tiles, images, std::make_shared<const WaveformGpuRenderer>(*renderer),
            [this](std::uint64_t id) { ready.push_back(id); }, clock.factory(), log);
        ASSERT_NE(redraw, nullptr);
    }
    void fire() { ASSERT_TRUE(test::tick_once(*clock.state)); }  // a one-shot: stops, then runs
    ManualClock clock;
    std::shared_ptr<WaveformTileCache> tiles;
    std::shared_ptr<WaveformImages> images = std::make_shared<WaveformImages>();
    std::shared_ptr<WaveformRedraw> redraw;
    std::vector<std::uint64_t> ready;
};

TEST_F(WaveformRedrawOnGpu, BurstIsCoalescedIntoOneImagePerClip)
{
    waveform_tiles_put(*tiles, 7, half_loud(100000));
    request_waveform_redraw(redraw, make_waveform_request(7, 200, 40, 1, 0, 0));
    request_waveform_redraw(redraw, make_waveform_request(7, 300, 40, 1, 0, 0));
    request_waveform_redraw(redraw, make_waveform_request(8, 300, 40, 1, 0, 0));  // no tiles: skipped
    // Three requests, one timer start: only the first finds the timer unarmed.
    EXPECT_EQ(clock.state->starts, 1);
    EXPECT_EQ(clock.state->interval, kWaveformRedrawDelay);
    EXPECT_FALSE(clock.state->repeating);
    fire();
    EXPECT_EQ(ready, std::vector<std::uint64_t>{7});
    // The later request for clip 7 replaced the earlier one, so the width is 300 and not 200.
    EXPECT_EQ(images->store.image(7)->width, 300u);
    // A clip that was never drawn yields an empty image, not a null pointer.
    EXPECT_TRUE(images->store.image(8)->empty());
    // Both have to be reset by the tick, or the next request would find the timer still armed and
    // never start one.
    EXPECT_FALSE(redraw->armed);
    EXPECT_TRUE(redraw->pending.empty());

    // The next request arms a new timer.
    request_waveform_redraw(redraw, make_waveform_request(7, 100, 40, 1, 0, 0));
    EXPECT_EQ(clock.state->starts, 2);
}

TEST_F(WaveformRedrawOnGpu, ImageShowsTheWholeClipInTheDarkWaveformColour)
{
    waveform_tiles_put(*tiles, 3, half_loud(100000));  // levels of 16667, 8334, 4167, … columns
    request_waveform_redraw(redraw, make_waveform_request(3, 3000, 40, 1, 0, 0));
    fire();
    const auto image = images->store.image(3);
    ASSERT_EQ(image->width, 3000u);
    // Gives the topmost drawn pixel of a column, or an empty vector when the column is blank.
    auto drawn_in = [&](std::uint32_t x) {
        for (std::uint32_t y = 0; y < image->height; ++y) {
            const std::uint8_t* p = &image->rgba[(std::size_t{y} * image->width + x) * 4];
            if (p[3] != 0) return std::vector<int>{p[0], p[1], p[2], p[3]};
        }
        return std::vector<int>{};
    };
    EXPECT_TRUE(drawn_in(100).empty());                              // silent first half
    EXPECT_EQ(drawn_in(2999), (std::vector<int>{10, 10, 10, 255}));  // the clip's end reaches the right edge
    // Sound starts at column 1500 of 3000; column 1600 stands for sample 53333, just inside the
    // loud half.
    EXPECT_EQ(drawn_in(1600), (std::vector<int>{10, 10, 10, 255}));
}

TEST_F(WaveformRedrawOnGpu, WideRequestsAreDrawnAtMost8192WideAndStillWhole)
{
    waveform_tiles_put(*tiles, 4, half_loud(100000));
    // The width is limited twice, to 16384 in the request and to 8192 by the renderer; the height
    // of 0 becomes 1.
    request_waveform_redraw(redraw, make_waveform_request(4, 20000, 0, 1, 0, 0));
    fire();
    const auto image = images->store.image(4);
    EXPECT_EQ(image->width, 8192u);
    EXPECT_EQ(image->height, 1u);
    // With a single row, the last pixel's alpha is at 8191 * 4 + 3.
    EXPECT_NE(image->rgba[(8191) * 4 + 3], 0);  // the loud end in the last column
}

TEST_F(WaveformRedrawOnGpu, FailedDrawKeepsThePreviousImage)
{
    // Bytes that no draw here would produce, so finding them later proves that the image was not
    // replaced.
    images->store.put(5, WaveformImage{1, 1, {1, 2, 3, 4}});
    waveform_tiles_put(*tiles, 5, WaveformTiles{});  // tiles without levels draw nothing
    request_waveform_redraw(redraw, make_waveform_request(5, 100, 10, 1, 0, 0));
    fire();
    EXPECT_EQ(images->store.image(5)->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(ready.empty());

    // Tiles that draw, on a renderer whose draw fails (it has no device): the image stays as well.
    ManualClock other_clock;
    std::ostringstream log;
    // Shares the tiles, images and ready list with the fixture's redraw but has its own clock, so
    // the tick below runs only this one.
    const auto failing = install_waveform_redraw(
        tiles, images, std::make_shared<const WaveformGpuRenderer>(), [this](std::uint64_t id) { ready.push_back(id); },
        other_clock.factory(), log);
    ASSERT_NE(failing, nullptr);
    waveform_tiles_put(*tiles, 5, half_loud(1000));
    request_waveform_redraw(failing, make_waveform_request(5, 100, 10, 1, 0, 0));
    ASSERT_TRUE(test::tick_once(*other_clock.state));
    EXPECT_EQ(images->store.image(5)->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(ready.empty());
}

TEST(WaveformImageBars, FadesAndGainOnTheImageColumns)
{
    // One level of 400 columns for an image of 100, so four of them fold into each bar.
    const WaveformTiles tiles{{PeakLevel{std::vector<float>(400, -0.5f), std::vector<float>(400, 0.5f)}}, 400};
    WaveformRedrawRequest r = make_waveform_request(1, 100, 10, 2.0f, 10, 20);
    const PeakLevel bars = waveform_image_bars(tiles, r, 8192);
    ASSERT_EQ(bars.columns(), 100u);
    // The ramp counts from 1, not 0: the first of 10 columns has weight 1/10, on a peak of 0.5 * 2
    // = 1.
    EXPECT_FLOAT_EQ(bars.maxima[0], 1.0f / 10);  // fade-in over 10 columns, gain 2
    EXPECT_FLOAT_EQ(bars.maxima[50], 1.0f);
    // The fade-out mirrors this, leaving the last column at 1/20 instead of silent.
    EXPECT_FLOAT_EQ(bars.maxima[99], 1.0f / 20);  // fade-out over 20 columns
    EXPECT_EQ(waveform_image_bars(WaveformTiles{}, r, 8192).columns(), 0u);
    // The last argument caps the 16384 asked for at 8192 bars, and the level's 400 columns are
    // repeated to fill them, about 20 bars each.
    EXPECT_EQ(waveform_image_bars(tiles, make_waveform_request(1, 16384, 10, 1, 0, 0), 8192).columns(), 8192u);
}

}  // namespace
}  // namespace zorvi

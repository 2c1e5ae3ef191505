// The floating windows' geometry: the mixer fitted to its channels, the resize grip, and the screen that
// holds every window.
#include "workspace/floats.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(FloatingMixer, OneStripPerChannelAndAHeightWithinLimits)
{
    EXPECT_EQ(fit_floating_mixer(10, 900), (WindowSize{1155, 640}));
    EXPECT_EQ(fit_floating_mixer(10, 100), (WindowSize{1155, 240}));
    EXPECT_EQ(fit_floating_mixer(0, 300), (WindowSize{105, 300}));
    EXPECT_EQ(refit_floating_mixer_width(11, WindowSize{1155, 333}), (WindowSize{1260, 333}));
}

TEST(PanelKind, OnlyTheThreeKinds)
{
    EXPECT_EQ(panel_kind(0), PanelKind::Mixer);
    EXPECT_EQ(panel_kind(2), PanelKind::PianoRoll);
    EXPECT_EQ(panel_kind(3), std::nullopt);
    EXPECT_EQ(panel_kind(-1), std::nullopt);
}

constexpr ScreenRect kScreen{0, 0, 1920, 1080};

TEST(ResizeGrip, FirstEventRecordsThenTheSizeFollowsWithinLimits)
{
    ResizeDrag drag;
    const ScreenRect start{100, 50, 600, 400};
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, kScreen, 10, 10), std::nullopt);
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, kScreen, 110, 60), (WindowSize{700, 450}));
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, kScreen, -500, -500), (WindowSize{360, 240}));
    // Never past the screen's right and bottom edges, from where the window stands.
    EXPECT_EQ(resize_floating_window(drag, PanelKind::PianoRoll, start, kScreen, 5010, 3010), (WindowSize{1820, 1030}));

    // A mixer keeps its width and stays within 240 … 640 high.
    ResizeDrag mixer;
    const ScreenRect strips{0, 0, 1155, 400};
    resize_floating_window(mixer, PanelKind::Mixer, strips, kScreen, 0, 0);
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, strips, kScreen, 300, 100), (WindowSize{1155, 500}));
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, strips, kScreen, 0, 900), (WindowSize{1155, 640}));
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, strips, kScreen, 0, -900), (WindowSize{1155, 240}));
    const ScreenRect low{0, 700, 1155, 300};  // 80 px above the screen's bottom
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, low, kScreen, 0, 900), (WindowSize{1155, 380}));

    // A new drag starts from the size at that time.
    drag = ResizeDrag{};
    const ScreenRect later{100, 50, 700, 450};
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, later, kScreen, 0, 0), std::nullopt);
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, later, kScreen, 1, 1), (WindowSize{701, 451}));
    // A window already past an edge (moved there) is not made smaller by it, only kept from growing.
    drag = ResizeDrag{};
    const ScreenRect past{1700, 900, 640, 400};
    resize_floating_window(drag, PanelKind::PianoRoll, past, kScreen, 0, 0);
    EXPECT_EQ(resize_floating_window(drag, PanelKind::PianoRoll, past, kScreen, 50, 50), (WindowSize{640, 400}));
    EXPECT_EQ(resize_floating_window(drag, PanelKind::PianoRoll, past, kScreen, -50, -50), (WindowSize{590, 350}));
}

// No window is larger than the screen's available area, nor stands out of it, so a wide mixer's master,
// close button and grip stay in reach.
TEST(Screen, AWindowIsKeptOnTheScreen)
{
    const ScreenRect below_panel{0, 40, 1920, 1040};  // a desktop panel along the top
    const struct {
        ScreenRect window, expected;
    } cases[] = {
        {{100, 100, 2205, 539}, {0, 100, 1920, 539}}, {{500, 800, 640, 400}, {500, 680, 640, 400}},
        {{-50, 0, 640, 400}, {0, 40, 640, 400}},      {{1500, 300, 640, 400}, {1280, 300, 640, 400}},
        {{0, 0, 3000, 3000}, {0, 40, 1920, 1040}},
    };
    for (const auto& c : cases) EXPECT_EQ(keep_on_screen(c.window, below_panel), c.expected) << c.window.x;
}

// A new floating window opens over the panel it left, on the screen and clear of the main window's header
// and transport; where the header leaves no room below it, the screen wins. (Floating windows opened at
// (0, 0) or (640, 0), over the header and its transport.)
TEST(Screen, ANewFloatingWindowOpensOverThePanelItLeft)
{
    const ScreenRect dock{5, 700, 1500, 300};
    const struct {
        const char* what;
        WindowSize size;
        ScreenRect panel;
        double clear_top;
        ScreenRect available;
        ScreenRect expected;
    } cases[] = {
        {"fits over the dock", {640, 300}, dock, 66, kScreen, {5, 700, 640, 300}},
        {"taller than the dock: up from its bottom", {640, 400}, dock, 66, kScreen, {5, 600, 640, 400}},
        {"a mixer of 20 tracks", {2205, 539}, dock, 66, kScreen, {0, 461, 1920, 539}},
        {"taller than the room below the header", {640, 1200}, dock, 66, kScreen, {5, 66, 640, 1014}},
        {"the dock right of the screen", {640, 400}, {1800, 700, 300, 300}, 66, kScreen, {1280, 600, 640, 400}},
        {"a scaled 1366 × 768 screen", {1155, 539}, {5, 390, 1083, 200}, 66, {0, 0, 1093, 614}, {0, 66, 1093, 539}},
        {"the header near the screen's bottom", {640, 400}, {5, 1200, 1500, 300}, 1050, kScreen, {5, 680, 640, 400}},
        {"the dock taller than the window", {640, 300}, {5, 300, 1500, 700}, 66, kScreen, {5, 300, 640, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place_floating_window(c.size, c.panel, c.clear_top, c.available), c.expected) << c.what;
}

// A second floating window opens beside the first, not over it; where the screen has no room beside
// every open one, it opens stepped off the one it would hide.
TEST(FloatingPlacement, ANewWindowCoversNoOpenOne)
{
    const ScreenRect placed{230, 458, 640, 400};
    const struct {
        const char* what;
        std::vector<ScreenRect> open;
        ScreenRect expected;
    } cases[] = {
        {"none open", {}, placed},
        {"one elsewhere", {{1200, 100, 400, 300}}, placed},
        {"one at the same place: to its right", {placed}, {878, 458, 640, 400}},
        {"one up to the right edge: to its left", {{700, 300, 1200, 600}}, {52, 458, 640, 400}},
        {"two filling the width: below the first", {{0, 100, 960, 500}, {960, 100, 960, 500}}, {230, 608, 640, 400}},
        {"a small one under it: to its right", {{230, 658, 400, 400}}, {638, 458, 640, 400}},
        {"no room anywhere", {{0, 0, 1920, 1080}}, placed},
        {"no room, and one at the same place: off it", {{0, 0, 1920, 1080}, placed}, {1280, 458, 640, 400}},
    };
    for (const auto& c : cases) EXPECT_EQ(clear_of_open_windows(placed, c.open, kScreen), c.expected) << c.what;
    // A mixer opened after the sampler: too wide for either side of it, it opens above it.
    EXPECT_EQ(clear_of_open_windows({230, 519, 1155, 539}, {{230, 658, 640, 400}}, kScreen),
              (ScreenRect{230, 111, 1155, 539}));
}

}  // namespace
}  // namespace zorvi

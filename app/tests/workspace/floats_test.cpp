// The floating windows' geometry: the mixer fitted to its channels, and the resize grip.
#include "workspace/floats.hpp"

#include <gtest/gtest.h>

namespace zorvi {
namespace {

TEST(FloatingMixer, OneStripPerChannelAndAHeightWithinLimits) {
    EXPECT_EQ(fit_floating_mixer(10, 900), (WindowSize{1155, 640}));
    EXPECT_EQ(fit_floating_mixer(10, 100), (WindowSize{1155, 240}));
    EXPECT_EQ(fit_floating_mixer(0, 300), (WindowSize{105, 300}));
    EXPECT_EQ(refit_floating_mixer_width(11, WindowSize{1155, 333}), (WindowSize{1260, 333}));
}

TEST(PanelKind, OnlyTheThreeKinds) {
    EXPECT_EQ(panel_kind(0), PanelKind::Mixer);
    EXPECT_EQ(panel_kind(2), PanelKind::PianoRoll);
    EXPECT_EQ(panel_kind(3), std::nullopt);
    EXPECT_EQ(panel_kind(-1), std::nullopt);
}

TEST(ResizeGrip, FirstEventRecordsThenTheSizeFollowsWithinLimits) {
    ResizeDrag drag;
    const WindowSize start{600, 400};
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, 10, 10), std::nullopt);
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, 110, 60), (WindowSize{700, 450}));
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, start, -500, -500), (WindowSize{360, 240}));
    EXPECT_EQ(resize_floating_window(drag, PanelKind::PianoRoll, start, 5010, 3010), (WindowSize{5600, 3400}));

    // A mixer keeps its width and stays within 240 … 640 high.
    ResizeDrag mixer;
    resize_floating_window(mixer, PanelKind::Mixer, start, 0, 0);
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, WindowSize{1155, 400}, 300, 100), (WindowSize{1155, 500}));
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, WindowSize{1155, 400}, 0, 900), (WindowSize{1155, 640}));
    EXPECT_EQ(resize_floating_window(mixer, PanelKind::Mixer, WindowSize{1155, 400}, 0, -900), (WindowSize{1155, 240}));

    // A new drag starts from the size at that time.
    drag = ResizeDrag{};
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, WindowSize{700, 450}, 0, 0), std::nullopt);
    EXPECT_EQ(resize_floating_window(drag, PanelKind::Sampler, WindowSize{700, 450}, 1, 1), (WindowSize{701, 451}));
}

}  // namespace
}  // namespace zorvi

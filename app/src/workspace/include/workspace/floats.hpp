// The geometry of the floating tool windows: a floating mixer sized to its channels and its content,
// and the resize drag of a floating window's grip. Sizes are logical pixels; Qt scales them for the
// screen itself. The windows and their table live in floating_panels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zorvi {

enum class PanelKind : std::int32_t { Mixer = 0, Sampler = 1, PianoRoll = 2 };
inline constexpr std::size_t kPanelKinds = 3;

inline constexpr double kMixerStripWidth = 105;
inline constexpr double kMixerMinHeight = 240;
inline constexpr double kMixerMaxHeight = 640;
inline constexpr double kFloatingMinWidth = 360;
inline constexpr double kFloatingMinHeight = 240;

// A panel kind from the window's int; nothing outside 0 … 2.
std::optional<PanelKind> panel_kind(std::int64_t kind);

struct WindowSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// One strip of 105 per channel (the tracks and the master), the panel's content height held within
// 240 … 640.
WindowSize fit_floating_mixer(std::size_t track_count, double content_height);
// After a track was added: the width follows the channels, the height stays.
WindowSize refit_floating_mixer_width(std::size_t track_count, WindowSize current);

// A drag of the resize grip; cleared when the grip is pressed and when it is released.
struct ResizeDrag {
    bool present = false;
    WindowSize start_size;
    double start_x = 0;
    double start_y = 0;
};

// The size for the pointer at (x, y) of the window: the first event of a drag only records where it
// began. A sampler or piano roll grows without bound and shrinks to 360 × 240; a mixer keeps its width
// and its height within 240 … 640.
std::optional<WindowSize> resize_floating_window(ResizeDrag& drag, PanelKind kind, WindowSize current, double x,
                                                 double y);

}  // namespace zorvi

// The geometry of the floating tool windows: a floating mixer sized to its channels and its content,
// and the resize drag of a floating window's grip. Sizes are logical pixels; Qt scales them for the
// screen itself. The windows and their table live in floating_panels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// A rectangle of the desktop (a screen's available area, a window), logical pixels.
struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// One strip of 105 per channel (the tracks and the master), the panel's content height held within
// 240 … 640.
WindowSize fit_floating_mixer(std::size_t track_count, double content_height);
// After a track was added: the width follows the channels, the height stays.
WindowSize refit_floating_mixer_width(std::size_t track_count, WindowSize current);

// A window no larger than the screen's available area, moved in where it stands out of it: a window
// past an edge of the screen can no longer be closed or resized.
ScreenRect keep_on_screen(ScreenRect window, ScreenRect available);

// Where a new floating window of `size` opens: over the panel it left (`panel`, where the main window's
// dock lies on the desktop; a window taller than the panel reaches up from its bottom), inside the
// screen's available area and clear of what lies above `clear_top` (the main window's header and
// transport), as far as the screen has room below it.
ScreenRect place_floating_window(WindowSize size, ScreenRect panel, double clear_top, ScreenRect available);

// Where a new floating window placed at `placed` goes so as to cover none of the floating windows
// already open: where it was placed when it covers none, else beside one of them (to its right, its
// left, below or above it), kept inside the screen's available area; where every such place covers
// some, the one that covers least, stepped 32 px right and down off an open window whose top-left
// corner it would share, so that no window hides another whole.
ScreenRect clear_of_open_windows(ScreenRect placed, const std::vector<ScreenRect>& open, ScreenRect available);

// A drag of the resize grip; cleared when the grip is pressed and when it is released.
struct ResizeDrag {
    bool present = false;
    WindowSize start_size;
    double start_x = 0;
    double start_y = 0;
};

// The size for the pointer at (x, y) of the window: the first event of a drag only records where it
// began. A sampler or piano roll grows and shrinks to 360 × 240; a mixer keeps its width and its height
// within 240 … 640. Neither grows past the right or bottom edge of the screen's available area
// (`window` is where it stands), unless it already does.
std::optional<WindowSize> resize_floating_window(ResizeDrag& drag, PanelKind kind, ScreenRect window,
                                                 ScreenRect available, double x, double y);

}  // namespace zorvi

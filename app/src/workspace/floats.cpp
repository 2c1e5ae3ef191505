#include "workspace/floats.hpp"

#include <algorithm>

namespace zorvi {

std::optional<PanelKind> panel_kind(std::int64_t kind)
{
    if (kind < 0 || kind >= static_cast<std::int64_t>(kPanelKinds)) return std::nullopt;
    return static_cast<PanelKind>(kind);
}

WindowSize fit_floating_mixer(std::size_t track_count, double content_height)
{
    return {static_cast<double>(track_count + 1) * kMixerStripWidth,
            std::min(std::max(content_height, kMixerMinHeight), kMixerMaxHeight)};
}

WindowSize refit_floating_mixer_width(std::size_t track_count, WindowSize current)
{
    return {static_cast<double>(track_count + 1) * kMixerStripWidth, current.height};
}

namespace {

// `value` held within low … high; low wins where they cross (a window larger than the room it has).
double clamp_to(double value, double low, double high) { return std::max(std::min(value, high), low); }

}  // namespace

ScreenRect keep_on_screen(ScreenRect window, ScreenRect available)
{
    const double width = std::min(window.width, available.width);
    const double height = std::min(window.height, available.height);
    return {clamp_to(window.x, available.x, available.right() - width),
            clamp_to(window.y, available.y, available.bottom() - height), width, height};
}

ScreenRect place_floating_window(WindowSize size, ScreenRect panel, double clear_top, ScreenRect available)
{
    double top = clamp_to(clear_top, available.y, available.bottom());
    // A header too near the screen's bottom leaves no room for a usable window: the screen wins.
    if (available.bottom() - top < std::min(size.height, kFloatingMinHeight)) top = available.y;
    const double width = std::min(size.width, available.width);
    const double height = std::min(size.height, available.bottom() - top);
    // Up from the panel's bottom where it is shorter than the window, so the status bar under it stays.
    const double y = std::min(panel.y, std::min(panel.bottom(), available.bottom()) - height);
    return {clamp_to(panel.x, available.x, available.right() - width), clamp_to(y, top, available.bottom() - height),
            width, height};
}

std::optional<WindowSize> resize_floating_window(ResizeDrag& drag, PanelKind kind, ScreenRect window,
                                                 ScreenRect available, double x, double y)
{
    const WindowSize current{window.width, window.height};
    if (!drag.present) {
        drag = ResizeDrag{true, current, x, y};
        return std::nullopt;
    }
    // The grip pulls the right and bottom edges; they stop at the screen's (or where they already are).
    const double widest = std::max(available.right() - window.x, current.width);
    const double tallest = std::max(available.bottom() - window.y, current.height);
    const double height = y - drag.start_y + drag.start_size.height;
    if (kind != PanelKind::Mixer)
        return WindowSize{std::min(std::max(x - drag.start_x + drag.start_size.width, kFloatingMinWidth), widest),
                          std::min(std::max(height, kFloatingMinHeight), tallest)};
    return WindowSize{current.width, std::min(std::min(std::max(height, kMixerMinHeight), kMixerMaxHeight), tallest)};
}

}  // namespace zorvi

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

ScreenRect clear_of_open_windows(ScreenRect placed, const std::vector<ScreenRect>& open, ScreenRect available)
{
    const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
        const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
        return w > 0 && h > 0 ? w * h : 0.0;
    };
    const auto covered = [&](const ScreenRect& r) {
        double area = 0;
        for (const ScreenRect& o : open) area += overlap(r, o);
        return area;
    };
    // Where it was placed, then beside each open window: right, left, below, above, each kept on screen.
    std::vector<ScreenRect> candidates{keep_on_screen(placed, available)};
    constexpr double gap = 8;
    for (const ScreenRect& o : open) {
        for (const ScreenRect& r : {ScreenRect{o.right() + gap, placed.y, placed.width, placed.height},
                                    ScreenRect{o.x - gap - placed.width, placed.y, placed.width, placed.height},
                                    ScreenRect{placed.x, o.bottom() + gap, placed.width, placed.height},
                                    ScreenRect{placed.x, o.y - gap - placed.height, placed.width, placed.height}})
            candidates.push_back(keep_on_screen(r, available));
    }
    // The first that covers nothing, else the one that covers least; and never one open window's very
    // place, which would hide it whole.
    ScreenRect best = candidates.front();
    for (const ScreenRect& r : candidates) {
        if (covered(r) < covered(best)) best = r;
        if (covered(best) == 0) break;
    }
    for (const ScreenRect& o : open) {
        if (o.x == best.x && o.y == best.y) {
            best.x += 32;
            best.y += 32;
        }
    }
    return keep_on_screen(best, available);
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

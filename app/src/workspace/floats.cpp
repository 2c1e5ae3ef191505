#include "workspace/floats.hpp"

#include <algorithm>

namespace zorvi {

std::optional<PanelKind> panel_kind(std::int64_t kind) {
    if (kind < 0 || kind >= static_cast<std::int64_t>(kPanelKinds)) return std::nullopt;
    return static_cast<PanelKind>(kind);
}

WindowSize fit_floating_mixer(std::size_t track_count, double content_height) {
    return {static_cast<double>(track_count + 1) * kMixerStripWidth,
            std::min(std::max(content_height, kMixerMinHeight), kMixerMaxHeight)};
}

WindowSize refit_floating_mixer_width(std::size_t track_count, WindowSize current) {
    return {static_cast<double>(track_count + 1) * kMixerStripWidth, current.height};
}

std::optional<WindowSize> resize_floating_window(ResizeDrag& drag, PanelKind kind, WindowSize current, double x,
                                                 double y) {
    if (!drag.present) {
        drag = ResizeDrag{true, current, x, y};
        return std::nullopt;
    }
    const double height = y - drag.start_y + drag.start_size.height;
    if (kind != PanelKind::Mixer)
        return WindowSize{std::max(x - drag.start_x + drag.start_size.width, kFloatingMinWidth),
                          std::max(height, kFloatingMinHeight)};
    return WindowSize{current.width, std::min(std::max(height, kMixerMinHeight), kMixerMaxHeight)};
}

}  // namespace zorvi

/*
 * Computes timeline geometry without touching the window: which clips a rectangle meets, where to
 * scroll to show a clip, and how many bars to draw. The only state is the FitViewState that the
 * caller passes in.
 */
#include "timeline_view.hpp"

#include <algorithm>
#include <cmath>

namespace zorvi {

// Times that merely touch do not count, but both end tracks do. A clip from 4 to 8 is outside a
// rectangle starting at 8.
bool clip_in_rect(float start, float length, std::int32_t track, float x0, float x1, std::int32_t track0,
                  std::int32_t track1) {
    return x1 > start && start + length > x0 && track0 <= track && track <= track1;  // NaN fails every test
}

// Works as a toggle: a call after a fit returns the saved view, whatever clip is given.
std::optional<ViewPlacement> fit_timeline(FitViewState& state, std::optional<ClipSpan> clip, ViewPlacement current,
                                          float view_width) {
    const bool was_fitted = state.fitted;
    state.fitted = false;
    if (was_fitted) return ViewPlacement{state.saved_zoom_x, state.saved_scroll_x, state.saved_scroll_y};
    if (!clip) return std::nullopt;
    state = FitViewState{true, current.zoom_x, current.scroll_x, current.scroll_y};
    const float zoom = std::max(current.zoom_x, kFitZoom);
    const float middle = zoom * (clip->start + clip->length * 0.5f) * kPixelsPerBeat;
    // Centres the clip: a middle at 1000 pixels in a view 800 wide scrolls to 600, while one at
    // 300 gives 0 instead of -100.
    return ViewPlacement{zoom, std::max(0.0f, middle - view_width * 0.5f), current.scroll_y};
}

std::int32_t project_bar_count(const daw::Project& project, std::uint32_t beats_per_bar) {
    double end = 0;
    for (const daw::Clip& clip : project.clips)
        end = std::fmax(end, static_cast<double>(clip.start) + static_cast<double>(clip.length));
    const double bars = std::ceil(end / std::max<std::uint32_t>(beats_per_bar, 1));
    std::int64_t count = 0;  // saturating; not-a-number gives 0
    if (bars >= 2147483647.0)
        count = INT32_MAX;
    else if (bars > 0)
        count = static_cast<std::int64_t>(bars);
    // Eight spare bars, at least 32: an end at beat 130 with 4 beats per bar gives 33 + 8 = 41.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count + 8, 32, INT32_MAX));
}

}  // namespace zorvi

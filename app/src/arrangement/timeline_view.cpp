/*
 * Tests clips against a rectangle and toggles the timeline between a view centred on one clip and
 * the placement saved before it.
 */
#include "arrangement/timeline_view.hpp"

#include <algorithm>

namespace zorvi {

bool clip_in_rect(float start, float length, std::int32_t track, float x0, float x1, std::int32_t track0,
                  std::int32_t track1)
{
    // Edges that only touch don't count: a clip from 4 to 8 misses a rectangle starting at 8.
    return x1 > start && start + length > x0 && track0 <= track && track <= track1;  // NaN fails every test
}

std::optional<ViewPlacement> fit_timeline(FitViewState& state, std::optional<ClipSpan> clip, ViewPlacement current,
                                          float view_width)
{
    const bool was_fitted = state.fitted;
    state.fitted = false;
    // Going back works without a clip.
    if (was_fitted) return ViewPlacement{state.saved_zoom_x, state.saved_scroll_x, state.saved_scroll_y};
    if (!clip) return std::nullopt;
    state = FitViewState{true, current.zoom_x, current.scroll_x, current.scroll_y};
    const float zoom = std::max(current.zoom_x, kFitZoom);
    const float middle = zoom * (clip->start + clip->length * 0.5f) * kPixelsPerBeat;
    return ViewPlacement{zoom, std::max(0.0f, middle - view_width * 0.5f), current.scroll_y};
}

}  // namespace zorvi

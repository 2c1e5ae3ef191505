// The two timeline handlers that the shell installs (shell_wiring): the selection rectangle over the clip
// rows, and the fit key (F) that zooms the view onto the selected clip and back. Positions in beats,
// scrolls in pixels; zoom 1 is 40 pixels per beat.
#pragma once

#include <cstdint>
#include <optional>

namespace zorvi {

// Inside when the clip overlaps x0 … x1 strictly (x1 > start and start + length > x0) and its track
// lies within track0 … track1; never when a value is not a number.
bool clip_in_rect(float start, float length, std::int32_t track, float x0, float x1, std::int32_t track0,
                  std::int32_t track1);

struct FitViewState {
    bool fitted = false;
    float saved_zoom_x = 1;
    float saved_scroll_x = 0;
    float saved_scroll_y = 0;
};

struct ViewPlacement {
    float zoom_x = 1;
    float scroll_x = 0;
    float scroll_y = 0;
    friend bool operator==(const ViewPlacement&, const ViewPlacement&) = default;
};

struct ClipSpan {
    float start = 0;
    float length = 0;
};

// The view the fit key asks for: the saved view when fitted (whatever the clip), else the clip centred at
// zoom ≥ 2.5, else (no such clip) nothing.
std::optional<ViewPlacement> fit_timeline(FitViewState& state, std::optional<ClipSpan> clip, ViewPlacement current,
                                          float view_width);

inline constexpr float kFitZoom = 2.5f;
inline constexpr float kPixelsPerBeat = 40.0f;

}  // namespace zorvi

// Where the arrangement's track lanes are in the main window (logical pixels), for the tool cursors:
// the cursor code shows a tool's cursor only over them. The record exists from the moment the cursor
// handling is installed; a rectangle reported before that is dropped, the next report after it kept.
// The cursor code may read it from window-event handling, so it sits behind a mutex.
#pragma once

#include <optional>

namespace zorvi {

struct CanvasRectangle {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CanvasRectangle&, const CanvasRectangle&) = default;
};

// Creates the process-wide record, empty; later calls keep what it holds.
void create_canvas_rect();
// Stores the latest report; nothing before the record exists.
void store_canvas_rect(float x, float y, float width, float height);
// The latest report, when the record exists and has one.
std::optional<CanvasRectangle> read_canvas_rect();
// Over the lanes: the point (logical pixels) lies within the rectangle, bounds included.
bool point_over_canvas(float x, float y);

}  // namespace zorvi

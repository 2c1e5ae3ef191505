/*
 * Holds the latest lane rectangle in one process-wide record, where `creation` guards the pointer
 * and the record's own mutex guards the rectangle.
 */
#include "canvas_rect.hpp"

#include <memory>
#include <mutex>

namespace zorvi {
namespace {

struct Record {
    std::mutex mutex;
    std::optional<CanvasRectangle> rect;
};

std::mutex creation;
std::unique_ptr<Record> record;  // created once, never released

// The pointer stays usable after `creation` is unlocked only because the record is never replaced
// or freed; resetting it would leave callers with a dangling one.
Record* existing() {
    std::lock_guard lock(creation);
    return record.get();
}

}  // namespace

void create_canvas_rect() {
    std::lock_guard lock(creation);
    if (!record) record = std::make_unique<Record>();
}

void store_canvas_rect(float x, float y, float width, float height) {
    Record* r = existing();
    if (!r) return;
    std::lock_guard lock(r->mutex);
    r->rect = CanvasRectangle{x, y, width, height};
}

std::optional<CanvasRectangle> read_canvas_rect() {
    Record* r = existing();
    if (!r) return std::nullopt;
    std::lock_guard lock(r->mutex);
    return r->rect;
}

bool point_over_canvas(float x, float y) {
    const auto rect = read_canvas_rect();
    return rect && rect->x <= x && x <= rect->x + rect->width && rect->y <= y && y <= rect->y + rect->height;
}

}  // namespace zorvi

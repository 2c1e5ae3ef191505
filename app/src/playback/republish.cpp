#include "playback/republish.hpp"

namespace zorvi {

void mark_project_dirty(bool& dirty) { dirty = true; }

void republish_if_dirty(const RepublishParts& parts) {
    if (parts.editing && parts.editing->depth > 0) return;  // the flag stays set for the next tick
    if (!*parts.dirty) return;
    *parts.dirty = false;
    parts.publish(*parts.project);
}

std::unique_ptr<MainTimer> start_republish_timer(RepublishParts parts, const MainTimerFactory& make_timer) {
    if (!parts.publish) return nullptr;
    std::unique_ptr<MainTimer> timer = make_timer();
    timer->start(kRepublishInterval, true, [parts = std::move(parts)] { republish_if_dirty(parts); });
    return timer;
}

}  // namespace zorvi

#include "playback/republish.hpp"

namespace zorvi {

void mark_project_dirty(DirtyFlag& dirty) { dirty = true; }

void republish_if_dirty(const RepublishParts& parts)
{
    if (parts.editing && parts.editing->depth > 0) return;  // the flag stays set for the next tick
    if (!*parts.dirty) return;
    *parts.dirty = false;
    parts.publish(*parts.project);
}

RepublishTimer::RepublishTimer(RepublishParts parts, std::unique_ptr<MainTimer> timer)
    : parts_(std::move(parts)), timer_(std::move(timer))
{
}

void RepublishTimer::wake()
{
    if (timer_->active()) return;  // a restart would put the publish off again
    timer_->start(kRepublishInterval, true, [this] { tick(); });
}

void RepublishTimer::tick()
{
    republish_if_dirty(parts_);
    if (!*parts_.dirty) timer_->stop();
}

std::shared_ptr<RepublishTimer> start_republish_timer(RepublishParts parts, const MainTimerFactory& make_timer)
{
    if (!parts.publish) return nullptr;
    const std::shared_ptr<DirtyFlag> dirty = parts.dirty;
    auto republish = std::make_shared<RepublishTimer>(std::move(parts), make_timer());
    // The flag holds no strong reference back: it lives in every handler, the timer only as long as its
    // owner keeps it.
    dirty->on_set([weak = std::weak_ptr(republish)] {
        if (const auto held = weak.lock()) held->wake();
    });
    if (*dirty) republish->wake();
    return republish;
}

}  // namespace zorvi

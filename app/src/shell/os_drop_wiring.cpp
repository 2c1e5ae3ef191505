#include "shell/os_drop_wiring.hpp"

#include "playback/play_log.hpp"
#include "shell/main_window_views.hpp"
#include "shell/os_drop.hpp"
#include "window/callback_accessors.hpp"
#include "window/window_events.hpp"

#include <chrono>
#include <memory>
#include <optional>

namespace zorvi {
namespace {

SamplerZone sampler_zone(const QObject& m)
{
    return {m.property("x").toFloat(), m.property("y").toFloat(), m.property("w").toFloat(), m.property("h").toFloat(),
            m.property("visible").toBool()};
}

BeatZone beat_zone(const QObject& m)
{
    return {m.property("x").toFloat(),        m.property("y").toFloat(),      m.property("w").toFloat(),
            m.property("h").toFloat(),        m.property("rowsY").toFloat(),  m.property("rowH").toFloat(),
            m.property("n").toInt(),          m.property("visible").toBool(), m.property("rowsScroll").toFloat(),
            m.property("rowsShown").toFloat()};
}

}  // namespace

void route_os_drop(MainWindow& window, const OsDropTargets& targets, const QStringList& paths, float x, float y)
{
    const SharedGlobals& globals = window.globals();
    const DropRoute route = route_drop(x, y, sampler_zone(globals.sampler_metrics()), beat_zone(globals.beat_metrics()),
                                       window.timeline_shown_at(x, y));
    // The files of one drop share one import context, whose replies are placed in the order asked: the
    // clips land in the dropped order, track by track, however their decodes end.
    DecodeStore* store = targets.import.clip_cache != nullptr ? targets.import.clip_cache->store : nullptr;
    std::optional<ImportContext> context;
    bool routed = false;
    for (const QString& path : paths) {
        const std::string bytes = path_bytes(path);
        if (!is_supported_audio_file(bytes)) continue;
        routed = true;
        const QString name = dropped_file_name(path);
        write_play_log(route.log_line);  // how the drop was routed, when ZORVI_LOG asks for it
        switch (route.target) {
        case DropTarget::BeatRow: window.beat_sample_dropped.raise(name, route.row, path); break;
        case DropTarget::Sampler: window.sampler_sample_dropped.raise(name, path); break;
        case DropTarget::Timeline: {
            if (store == nullptr) break;
            if (!context) context = new_import_context(targets.make_timer, *store);
            const TrackBeat at = window.timeline_position_at(x, y);
            import_audio_file(bytes, at.track, at.beat, static_cast<float>(window.bpm.get()), targets.import, *context);
            break;
        }
        case DropTarget::Nothing: break;  // a panel that takes no files
        }
    }
    if (routed) window.drag_ended.raise();
}

void install_os_drop_hook(MainWindow& window, OsDropTargets targets)
{
    // The hook lives on the window; it reaches the wrapper only while the window does.
    const auto live = weak_window(window);
    WindowEventHandlers handlers;
    const std::shared_ptr<ClipCache> cache = targets.import.clip_cache;
    handlers.takes = [](const QString& path) { return is_supported_audio_file(path_bytes(path)); };
    handlers.file_hovered = [live, cache](const QString& path) {
        MainWindow* main = live();
        if (!main) return;
        invoke_begin_drag(main->window(), path);
        clip_cache_prefetch(*cache, path_bytes(path));
    };
    // A file dragged in the window (from the explorer) or over it is decoded ahead; once its clip's length
    // is known, the drag card is drawn that long. The poll ends with the drag.
    const std::shared_ptr<MainTimer> length_poll = targets.make_timer();
    const std::weak_ptr<MainTimer> poll = length_poll;
    window.begin_drag.on([live, cache, poll](QString, QString path, QString, QString, QColor, bool) {
        const std::shared_ptr<MainTimer> timer = poll.lock();
        const std::string bytes = path_bytes(path);
        if (!timer || path.isEmpty() || !is_supported_audio_file(bytes)) return;
        clip_cache_prefetch(*cache, bytes);
        timer->start(std::chrono::milliseconds(16), true, [live, cache, poll, bytes] {
            MainWindow* main = live();
            const std::shared_ptr<MainTimer> held = poll.lock();
            if (!main || !held || !main->drag_active.get()) {
                if (held) held->stop();
                return;
            }
            const ClipCacheEntry* entry = clip_cache_find(*cache, bytes);
            if (!entry) return;
            held->stop();
            if (entry->file->span)
                main->drag_length.set(kept_span_at(*entry->file->span, static_cast<float>(main->bpm.get())).length);
        });
    });
    // The drag is over: the files decoded ahead for it and not placed go (a drop may carry several files,
    // each handled on its own, so after a drop that waits for the event loop's next turn).
    handlers.hover_cancelled = [live, cache, length_poll] {  // the hook owns the poll
        length_poll->stop();
        clip_cache_release_spares(*cache);
        if (MainWindow* main = live()) main->drag_ended.raise();
    };
    const std::shared_ptr<MainTimer> drag_over = targets.make_timer();
    handlers.files_dropped = [live, targets, drag_over, cache](const QStringList& paths, QPointF position) {
        if (MainWindow* main = live())
            route_os_drop(*main, targets, paths, static_cast<float>(position.x()), static_cast<float>(position.y()));
        if (!drag_over->active())
            drag_over->start(std::chrono::milliseconds(0), false, [cache] { clip_cache_release_spares(*cache); });
    };
    handlers.focus_gained = [live] {
        if (MainWindow* main = live()) main->focus_key_scope();
    };
    install_window_event_hook(window.window(), std::move(handlers));
}

}  // namespace zorvi

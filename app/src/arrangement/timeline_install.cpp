/*
 * Connects the main window's callbacks to the arrangement's handlers, converting Qt strings on the
 * way. Editing callbacks share one TimelineContext, while the wheel and the waveform redraw have
 * their own installers and state. Waveform requests come in two stages: hold_waveform_requests
 * collects those that arrive early, and install_window_waveform_redraw later takes over the same
 * callback and replays them. It must therefore be given the list that the first stage returned.
 */
#include "arrangement/timeline_install.hpp"

#include "arrangement/cursors.hpp"
#include "arrangement/timeline_support.hpp"
#include "mainwindow/main_window.hpp"
#include "waveform/waveform_image_provider.hpp"
#include "window/callbacks.hpp"
#include "window/window_text.hpp"

#include <utility>

namespace zorvi {
namespace {

std::string text_of(const QString& text) { return text.toStdString(); }
// Paths in the system's own encoding, as the files are opened.
std::string path_of(const QString& path) { return path_bytes(path); }

// The redraw's image-ready step: the providers get the clip's new image, and its row shows it.
void show_drawn_waveform(ViewModels& models, std::uint64_t clip_id)
{
    // Published before the row is touched, so that when the row's image source makes the view ask
    // for the picture, the new one is there.
    publish_waveform_image(*models.images, clip_id);
    show_current_image(models, clip_id);
}

}  // namespace

void install_timeline_handlers(MainWindow& w, std::shared_ptr<TimelineContext> context)
{
    // Each handler below captures its own copy of this shared pointer, so the context lives as
    // long as any of them stays installed.
    const auto c = std::move(context);
    w.clip_resized.on(
        [c](int id, int mode, float length, float start) { handle_clip_resized(*c, id, mode, length, start); });
    w.split_clip.on([c](int id, float offset) { handle_split_clip(*c, id, offset); });
    w.glue_clip.on([c](int id) { handle_glue_clip(*c, id); });
    w.delete_clip.on([c](int id) { handle_delete_clip(*c, id); });
    w.copy_clip.on([c](int id) { handle_copy_clip(*c, id); });
    w.paste_clip.on([c](float beat, int track) { handle_paste_clip(*c, beat, track); });
    w.duplicate_clip.on([c](int id) { handle_duplicate_clip(*c, id); });
    // The window outlives its own callbacks' handlers.
    w.timeline_drop.on([c, &w](const QString& name, int track, float beat, bool from_pool, const QString& path) {
        // The dragged pool clip's id is not among the callback's arguments, so it is read from the
        // window at the moment of the drop. When it is 0 or more and the path is empty,
        // handle_timeline_drop places a copy of that clip.
        handle_timeline_drop(*c, text_of(name), track, beat, from_pool, path_of(path), w.drag_clip_id.get());
    });

    w.recolor_clip.on([c](int id) { handle_recolor_clip(*c, id); });
    w.rename_clip.on([c](int id, const QString& name) { handle_rename_clip(*c, id, text_of(name)); });
    w.clip_moved.on([c](int id, int track, float start) { handle_clip_moved(*c, id, track, start); });
    w.clip_fades_changed.on([c](int id, float in, float out) { handle_clip_fades_changed(*c, id, in, out); });
    w.clip_gain_changed.on([c](int id, float gain) { handle_clip_gain_changed(*c, id, gain); });
    w.delete_selected_clips.on([c] { handle_delete_selected_clips(*c); });
    w.add_midi_clip.on([c](float start, int track, float length) { handle_add_midi_clip(*c, start, track, length); });
    w.undo.on([c] { handle_undo(*c); });
    w.redo.on([c] { handle_redo(*c); });
    // This callback returns a result to the view: the clip's id, or -1 when nothing is hit. It
    // needs only the project, so it does not hold the whole context.
    w.on_clip_at([project = c->project](float track, float x, float scroll, float px_per_beat) {
        return clip_at(*project, track, x, scroll, px_per_beat);
    });

    w.add_track.on([c](const QString& key) { handle_add_track(*c, text_of(key)); });
    w.recolor_track.on([c](int index, int colour) { handle_recolor_track(*c, index, colour); });
    w.loop_region_changed.on([c](float start, float end) { handle_loop_region_changed(*c, start, end); });
    w.metronome_volume_changed.on([c](float volume) { handle_metronome_volume_changed(*c, volume); });
    w.metronome_sound_changed.on([c](int sound) { handle_metronome_sound_changed(*c, sound); });

    w.tool_changed.on([](int tool) { set_tool_cursor(tool); });
    w.canvas_rect_changed.on([](float x, float y, float width, float height) { set_canvas_rect(x, y, width, height); });
}

std::shared_ptr<TimelineWheel> install_timeline_wheel(MainWindow& w, std::weak_ptr<TimelineWindow> port,
                                                      const MainTimerFactory& make_timer)
{
    std::shared_ptr<TimelineWheel> wheel = make_timeline_wheel(std::move(port), make_timer);
    // The handler shares ownership of the wheel, so scrolling keeps working even if the caller
    // drops the returned pointer.
    w.timeline_wheel.on([wheel](float dx, float dy, float x, bool ctrl, bool shift, bool alt, float y) {
        handle_timeline_wheel(wheel, dx, dy, x, ctrl, shift, alt, y);
    });
    return wheel;
}

namespace {

// (clip id, width, two spare values, height, gain, fade-in, fade-out)
void request_from_view(const std::shared_ptr<WaveformRedraw>& redraw, const QVariantList& args)
{
    // Positions 2 and 3 are the spare values and are skipped: height is read from 4, then gain,
    // fade-in and fade-out from 5 to 7. QVariantList::value yields an invalid variant past the
    // end, so a short list reads as zeros instead of failing.
    request_waveform_redraw(
        redraw, make_waveform_request(args.value(0).toInt(), args.value(1).toFloat(), args.value(4).toFloat(),
                                      args.value(5).toFloat(), args.value(6).toFloat(), args.value(7).toFloat()));
}

}  // namespace

// Call this before install_window_waveform_redraw and pass it the returned list. The list is
// shared with the handler, so requests that arrive after the return still land in it.
std::shared_ptr<HeldWaveformRequests> hold_waveform_requests(MainWindow& w)
{
    auto held = std::make_shared<HeldWaveformRequests>();
    set_callback_handler(w.globals().timeline_metrics(), "requestWaveform",
                         [held](const QVariantList& args) { held->push_back(args); });
    return held;
}

std::shared_ptr<WaveformRedraw> install_window_waveform_redraw(MainWindow& w, std::shared_ptr<WaveformTileCache> tiles,
                                                               std::shared_ptr<const WaveformGpuRenderer> renderer,
                                                               std::shared_ptr<ViewModels> models,
                                                               const MainTimerFactory& make_timer, std::ostream& log,
                                                               const HeldWaveformRequests& held)
{
    // The clip views' images come from the window's own engine; without a renderer it serves none.
    w.engine().addImageProvider(QLatin1String(kWaveformImageProviderId),
                                new WaveformImageProvider(models->images->published));
    // Weak, so a redraw that finishes late does not keep the models alive; its result is then
    // simply not shown.
    const std::weak_ptr<ViewModels> shown = models;
    std::shared_ptr<WaveformRedraw> redraw = install_waveform_redraw(
        std::move(tiles), models->images, std::move(renderer),
        [shown](std::uint64_t clip_id) {
            if (const auto m = shown.lock()) show_drawn_waveform(*m, clip_id);
        },
        make_timer, log);
    if (!redraw) {
        // An empty handler replaces the holding one, which would otherwise go on storing requests
        // that nobody will replay.
        set_callback_handler(w.globals().timeline_metrics(), "requestWaveform", [](const QVariantList&) {});
        return nullptr;
    }
    // The handler does not own the redraw. The caller must keep the returned pointer, or every
    // later request is silently dropped.
    const std::weak_ptr<WaveformRedraw> weak = redraw;
    set_callback_handler(w.globals().timeline_metrics(), "requestWaveform", [weak](const QVariantList& args) {
        if (const auto r = weak.lock()) request_from_view(r, args);
    });
    // Replayed in arrival order once the live handler is in place, so a request made in the
    // meantime goes to the redraw and not to the held list.
    for (const QVariantList& args : held) request_from_view(redraw, args);
    return redraw;
}

}  // namespace zorvi

/*
 * Connects the main window's signals to playback, transport, the file explorer, the beat session,
 * the theme file and the timeline models. The objects that handlers work on are mostly captured as
 * shared pointers, so they live as long as the handler does. Handlers that need the window itself
 * look it up through weak_window when they run and return if it is gone. The same goes for the
 * beat session, which the file picker's answer holds only weakly.
 */
#include "shell/shell_wiring.hpp"

#include "arrangement/timeline_view.hpp"
#include "beatsequencer/beat_wiring.hpp"
#include "playback/play_log.hpp"
#include "sampler/sample_dialog.hpp"
#include "shell/main_window_views.hpp"
#include "shell/theme_cfg.hpp"

#include <daw/core/history.hpp>

#include <cmath>

namespace zorvi {

// `played` is copied into both play handlers and runs after the controller has taken the new
// state, on stopping as well as on starting. It may be empty.
void install_transport_handlers(MainWindow& window, const std::shared_ptr<PlaybackController>& playback,
                                const std::shared_ptr<daw::SharedTransport>& transport,
                                const std::shared_ptr<TimelineContext>& timeline, std::function<void()> played)
{
    window.play_toggled.on([playback, played](bool playing) {
        playback->set_playing(playing, false);
        if (played) played();
    });
    // Differs from the handler above only in the second argument, which tells the controller that
    // the beat side's button was used.
    window.beat_play_toggled.on([playback, played](bool playing) {
        playback->set_playing(playing, true);
        if (played) played();
    });
    window.tempo_changed.on([playback](float bpm) { playback->set_bpm(bpm); });
    window.seek.on([playback](float beat) { playback->seek_to(beat); });
    window.loop_toggled.on([transport](bool on) { set_loop_on(*transport, on); });
    window.metronome_toggled.on([transport](bool on) { set_metronome_on(*transport, on); });
    // Infinite or not-a-number bounds are dropped here, so the timeline context keeps its last
    // region.
    window.loop_region_changed.on([timeline](float start, float end) {
        if (std::isfinite(start) && std::isfinite(end)) handle_loop_region_changed(*timeline, start, end);
    });
    window.metronome_volume_changed.on([timeline](float volume) {
        if (std::isfinite(volume)) handle_metronome_volume_changed(*timeline, volume);
    });
    window.metronome_sound_changed.on([timeline](int sound) { handle_metronome_sound_changed(*timeline, sound); });
}

void install_explorer_handlers(MainWindow& window, const std::shared_ptr<Explorer>& explorer)
{
    // One handler serves both signals. Paths go through path_bytes, while search text is converted
    // to UTF-8.
    const auto open = [explorer](QString path) { explorer->list_folder(path_bytes(path), true); };
    window.open_folder.on(open);
    window.open_path.on(open);
    window.folder_up.on([explorer] { explorer->go_up(); });
    window.explorer_go_to_history.on([explorer](int step) { explorer->go_to_history(step); });
    window.explorer_search_changed.on([explorer](QString text) { explorer->search(text.toStdString()); });
    window.show_computer.on([explorer] { explorer->show_drive_list(); });
    window.explorer_file_chosen.on([explorer](QString path) { explorer->check_file(path_bytes(path)); });
}

// Sets up the beat session, then adds the sample handlers around it. The load_sample handler does
// not keep the session alive, so the returned pointer matters to the caller.
std::shared_ptr<BeatSession> install_sample_handlers(MainWindow& window, const SampleHandlers& samples)
{
    const std::shared_ptr<BeatSession> session =
        beat_setup(window, {samples.project, samples.dirty, samples.engine, samples.make_timer, samples.store});
    // The old trigger is copied into the new closure before the assignment replaces it, so the
    // wrapper calls the original and not itself. An empty trigger is left empty, since wrapping it
    // would make a call to nothing.
    if (session->sound.trigger && samples.sounded) {
        session->sound.trigger = [trigger = session->sound.trigger, sounded = samples.sounded](const std::string& path,
                                                                                               float gain, float pan) {
            trigger(path, gain, pan);
            sounded();
        };
    }
    const auto live = weak_window(window);
    // The picker's callback takes a weak session because the answer may come after the session has
    // ended. Without a path nothing is loaded.
    window.load_sample.on([live, weak = std::weak_ptr(session)](int row) {
        MainWindow* w = live();
        if (!w) return;
        pick_audio_file(w->engine(), &w->window(), [weak, row](std::optional<std::string> path) {
            const auto held = weak.lock();
            if (held && path) on_sampler_file_chosen(held, row, *path);
        });
    });
    install_debug_messages(window);
    return session;
}

void install_debug_messages(MainWindow& window)
{
    window.debug_message.on([](QString text) { write_play_log("[ui] " + text.toStdString()); });
}

// The index that choose_theme returns, not the one asked for, goes to both the window and the
// file, so an out-of-range request is never stored.
void install_theme_handler(MainWindow& window, std::filesystem::path theme_file,
                           std::function<void(bool dark)> set_cursor_variant)
{
    const auto live = weak_window(window);
    window.theme_selected.on([live, theme_file, set_cursor_variant](int index) {
        MainWindow* w = live();
        if (!w) return;
        const ThemeChoice choice = choose_theme(index);
        w->theme_index.set(choice.index);
        // A failed write is reported by write_theme_cfg itself, and the theme still applies to
        // this session.
        write_theme_cfg(theme_file, choice.index);
        if (set_cursor_variant) set_cursor_variant(choice.dark_cursors);
    });
}

// Does the same as the handler for a stored index, but leaves the file as it is.
void apply_stored_theme(MainWindow& window, const std::filesystem::path& theme_file,
                        const std::function<void(bool dark)>& set_cursor_variant)
{
    // A missing or unparsable file counts as theme 0, and a number out of range is clamped.
    const ThemeChoice choice = choose_theme(read_theme_cfg(theme_file).value_or(0));
    window.theme_index.set(choice.index);
    if (set_cursor_variant) set_cursor_variant(choice.dark_cursors);
}

void install_timeline_view_handlers(MainWindow& window, const std::shared_ptr<ViewModels>& views)
{
    // The rectangle replaces the selection: clips outside it are deselected. Only rows whose state
    // differs are written.
    window.select_clips_in_rect.on([views](float x0, float x1, int track0, int track1) {
        ClipListModel& clips = views->clips;
        for (int i = 0; i < clips.count(); ++i) {
            const ClipRow& row = clips.row(i);
            const bool inside = clip_in_rect(row.start, row.length, row.track, x0, x1, track0, track1);
            if (row.selected != inside) clips.set_selected(i, inside);
        }
    });
    const auto live = weak_window(window);
    // The fit state is shared and owned by the handler, so it lasts from one call to the next.
    // That is what lets a second call put the earlier view back.
    window.fit_timeline.on([live, views, fit = std::make_shared<FitViewState>()](int clip_id, float zoom, float sx,
                                                                                 float sy, float width) {
        MainWindow* w = live();
        if (!w) return;
        // An unknown clip id leaves the span empty; fit_timeline can then still restore a saved
        // view, but not fit a new one.
        std::optional<ClipSpan> span;
        if (const std::optional<int> at = views->clips.find(clip_id))
            span = ClipSpan{views->clips.row(*at).start, views->clips.row(*at).length};
        if (const auto view = fit_timeline(*fit, span, {zoom, sx, sy}, width)) {
            w->zoom_x.set(view->zoom_x);
            w->scroll_x.set(view->scroll_x);
            w->scroll_y.set(view->scroll_y);
        }
    });
}

}  // namespace zorvi

// Zorvi Studio: start-up and the main loop. Everything is built on the main thread in a fixed order,
// the window's handlers are installed, and the event loop runs until the main window closes; the
// long-lived objects are released in reverse order afterwards (the audio stream stops before the song
// it plays goes). Command-line arguments are not read.
#include "canvas_rect.hpp"
#include "callback_accessors.hpp"
#include "clip_cache.hpp"
#include "explorer.hpp"
#include "main_window.hpp"
#include "main_window_views.hpp"
#include "mixer_wiring.hpp"
#include "os_drop_wiring.hpp"
#include "piano_roll_wiring.hpp"
#include "playback.hpp"
#include "qt_main_timer.hpp"
#include "republish.hpp"
#include "shell_wiring.hpp"
#include "theme_cfg.hpp"
#include "timeline_view.hpp"
#include "waveform_follow.hpp"
#include "waveform_gpu.hpp"
#include "window_controls.hpp"
#include "window_engine.hpp"
#include "window_icon.hpp"
#include "window_models.hpp"

#include <daw/audio/engine.hpp>
#include <daw/core/history.hpp>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {

using namespace zorvi;

// A one-shot timer whose body runs only while the main window exists.
void after(std::chrono::milliseconds delay, QQuickWindow& window, std::function<void(QQuickWindow&)> body) {
    QTimer::singleShot(delay, &window, [w = QPointer<QQuickWindow>(&window), body = std::move(body)] {
        if (w) body(*w);
    });
}

// Tests only: ZORVI_TEST_QUIT_AFTER_MS=<n> closes the main window n ms after the loop starts, as the
// window system's close request would.
void arm_test_quit(QQuickWindow& window) {
    const char* text = std::getenv("ZORVI_TEST_QUIT_AFTER_MS");
    if (!text) return;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (end == text || ms < 0) return;
    after(std::chrono::milliseconds(ms), window, [](QQuickWindow& w) { w.close(); });
}

// The second maximise request. A display without a window manager (a bare X server) ignores
// maximising; the window then takes the screen's available area itself.
void maximize_again(QQuickWindow& window) {
    window.showMaximized();
    if (QScreen* screen = window.screen(); screen && window.geometry() != screen->availableGeometry())
        QTimer::singleShot(50, &window, [w = QPointer<QQuickWindow>(&window)] {
            if (!w || !w->screen() || w->geometry().size() == w->screen()->availableGeometry().size()) return;
            w->setGeometry(w->screen()->availableGeometry());
        });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    install_ui_font();

    // 1. The main window.
    QString error;
    std::unique_ptr<MainWindow> window = MainWindow::create(&error);
    if (!window) {
        std::fprintf(stderr, "Error: %s\n", error.toUtf8().constData());
        return 1;
    }
    QQuickWindow& native = window->window();

    // 3–6. (The window system's close request hides the window and ends the loop by itself.) The icon
    // now and once more after 200 ms; the canvas rectangle's record for the tool cursors after 100 ms.
    set_program_icon(native);
    after(std::chrono::milliseconds(200), native, [](QQuickWindow& w) { set_program_icon(w); });
    after(std::chrono::milliseconds(100), native, [](QQuickWindow&) { create_canvas_rect(); });

    // 7–9. The song, the transport and the engine.
    auto project = std::make_shared<daw::Project>(daw::project_new());
    auto transport = daw::make_shared_transport();
    std::optional<daw::Engine> engine;
    {
        auto started = daw::engine_start(transport);
        if (auto* running = std::get_if<daw::Engine>(&started)) {
            engine.emplace(std::move(*running));
            std::cerr << "[audio] " << engine->sample_rate << " Hz, " << engine->channels << " canais" << std::endl;
        } else {
            std::cerr << "[audio] dispositivo indisponível: " << daw::engine_error_text(std::get<daw::EngineError>(started))
                      << " — seguindo em silêncio" << std::endl;
        }
    }
    daw::Engine* engine_parts = engine ? &*engine : nullptr;
    std::function<void(const daw::Project&)> publish;
    if (engine_parts) publish = [engine_parts](const daw::Project& song) { daw::publish_arrangement(*engine_parts, song); };

    // 10–12. The dirty flag, observer 1 and the republish timer.
    const MainTimerFactory make_timer = qt_main_timer_factory();
    auto dirty = std::make_shared<bool>(true);
    auto editing = std::make_shared<ProjectEditing>();
    daw::subscribe(*project, [dirty](const daw::ChangeRecord&, bool) { mark_project_dirty(*dirty); });
    const std::unique_ptr<MainTimer> republish = start_republish_timer({project, dirty, editing, publish}, make_timer);

    // 13–15. Waveform tiles, the graphics card's renderer and the clip cache.
    auto tiles = std::make_shared<WaveformTileCache>(256);
    std::shared_ptr<const WaveformGpuRenderer> renderer;
    if (auto created = init_waveform_gpu(std::cerr)) renderer = std::make_shared<const WaveformGpuRenderer>(std::move(*created));
    auto clip_cache = std::make_shared<ClipCache>();

    // 16–17. The window's models from the song, the explorer on the samples folder, and observer 2.
    auto mixer = std::make_shared<MixerModels>();
    auto explorer_view = std::make_shared<MainExplorerView>(*window);
    auto explorer = std::make_shared<Explorer>(explorer_view);
    const WindowModels models = fill_window_models(*window, *project, *mixer, *explorer, std::cerr);
    daw::subscribe(*project, [tiles](const daw::ChangeRecord& record, bool reverse) {
        follow_clip_edit(*tiles, record, reverse);
    });

    // 18–19. Tempo and bars.
    {
        std::uint32_t bpm = 120, ticks = 960, beats_per_bar = 4;
        {
            std::lock_guard lock(transport->mutex);
            bpm = transport->state.bpm;
            ticks = transport->state.ticks_per_quarter;
            beats_per_bar = transport->state.beats_per_bar;
        }
        window->ticks_per_beat.set(static_cast<int>(ticks));
        window->beats_per_bar.set(static_cast<int>(beats_per_bar));
        window->bpm.set(static_cast<int>(bpm));
        window->bar_count.set(project_bar_count(*project, beats_per_bar));
    }

    // 20–21. The mixer's channel lists and the meters.
    assign_mixer_channels(*mixer, *project);
    show_mixer_models(*window, *mixer);
    ListModel levels;
    levels.assign_values(QVariantList(static_cast<qsizetype>(project->tracks.size() + 1), 0.0f));
    window->mixer_levels.set(&levels);

    // 22–24. The piano roll: its session, the grid, its handlers and the clip that opens into it.
    auto piano_roll = std::make_shared<PianoRollHub>(project, editing);
    piano_roll->attach(window->globals());
    set_preview_note_handler(window->globals());
    daw::subscribe(*project, [hub = std::weak_ptr(piano_roll)](const daw::ChangeRecord& record, bool reverse) {
        if (const auto held = hub.lock()) held->follow(record, reverse);
    });
    window->open_piano_roll.on([hub = piano_roll, w = window.get(), alive = QPointer(&native)](int clip_id) {
        if (!alive || !hub->open_clip(clip_id)) return;
        w->panel_open.set(true);
        w->active_panel.set(2);
    });

    // 25–27. Samples for the beat rows and the sampler, waveform images, the explorer's handlers.
    install_sample_handlers(*window, {project, dirty, engine_parts, make_timer});
    const std::shared_ptr<WaveformRedraw> redraw = install_waveform_images(*window, tiles, renderer, {}, make_timer);
    install_explorer_handlers(*window, explorer);

    // 28. Mixer, metronome, undo and redo.
    MixerContext mixer_context{project, mixer, dirty, [mixer, project, w = window.get(), alive = QPointer(&native)] {
        assign_mixer_channels(*mixer, *project);
        assign_mixer_inserts(*mixer, *project);
        if (alive) w->max_insert_count.set(mixer->max_insert_count);
    }};
    install_mixer_handlers(*window, mixer_context);
    install_history_handlers(*window, project, editing);

    // 29. Playback.
    auto transport_view = std::make_shared<MainTransportView>(*window);
    PlaybackParts playback_parts;
    playback_parts.project = project;
    playback_parts.transport = transport;
    playback_parts.dirty = dirty;
    playback_parts.publish = publish;
    playback_parts.view = transport_view;
    playback_parts.write_level = [&levels](std::size_t row, float level) {
        levels.set_value(static_cast<int>(row), 0, level);
    };
    playback_parts.make_timer = make_timer;
    auto playback = std::make_shared<PlaybackController>(std::move(playback_parts));
    install_transport_handlers(*window, playback, transport);

    // 30–32. The fit key, the canvas rectangle, the header's window buttons.
    auto fit = std::make_shared<FitViewState>();
    window->fit_timeline.on([fit, project, w = window.get(), alive = QPointer(&native)](int clip_id, float zoom, float sx,
                                                                                       float sy, float width) {
        if (!alive) return;
        std::optional<ClipSpan> span;
        for (const daw::Clip& clip : project->clips)
            if (clip_id >= 0 && clip.id == static_cast<daw::ClipId>(clip_id)) {
                span = ClipSpan{clip.start, clip.length};
                break;
            }
        if (const auto view = fit_timeline(*fit, span, {zoom, sx, sy}, width)) {
            w->zoom_x.set(view->zoom_x);
            w->scroll_x.set(view->scroll_x);
            w->scroll_y.set(view->scroll_y);
        }
    });
    window->canvas_rect_changed.on([](float x, float y, float w, float h) { store_canvas_rect(x, y, w, h); });
    install_window_controls(*window);
    window->window_drag_moved.on([](float, float) {});
    window->window_drag_ended.on([] {});
    native.setWindowStates(Qt::WindowMaximized);
    after(std::chrono::milliseconds(50), native, maximize_again);

    // 33. Files from other programs.
    ImportTargets import_targets;
    import_targets.project = project;
    import_targets.tiles = tiles;
    import_targets.clip_cache = clip_cache;
    import_targets.track_colour_changed = [colors = models.track_colors](std::size_t position, std::uint8_t colour) {
        colors->set_value(static_cast<int>(position), 0, static_cast<int>(colour));
    };
    install_os_drop_hook(*window, {import_targets, make_timer});

    // 34–35. The theme.
    const std::function<void(bool)> set_cursor_variant;  // the tool cursors' dark set
    apply_stored_theme(*window, theme_cfg_path(), set_cursor_variant);
    install_theme_handler(*window, theme_cfg_path(), set_cursor_variant);

    // 36. The event loop.
    arm_test_quit(native);
    const int code = window->run();
    // The audio stream stops first; the window goes before the models it shows.
    playback->set_playing(false, false);
    engine.reset();
    window.reset();
    return code;
}

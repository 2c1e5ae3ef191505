// Zorvi Studio: start-up and the main loop. Everything is built on the main thread in a fixed order,
// the window's handlers are installed, and the event loop runs until the main window closes. Then the
// audio stream stops, the window goes before the models it shows, and the rest is released in reverse
// order of creation. Command-line arguments are not read.
#include "callback_accessors.hpp"
#include "clip_cache.hpp"
#include "cursors.hpp"
#include "explorer.hpp"
#include "floating_panels.hpp"
#include "main_window.hpp"
#include "main_window_views.hpp"
#include "mixer_wiring.hpp"
#include "models.hpp"
#include "os_drop_wiring.hpp"
#include "piano_roll_wiring.hpp"
#include "playback.hpp"
#include "qt_main_timer.hpp"
#include "republish.hpp"
#include "shell_wiring.hpp"
#include "theme_cfg.hpp"
#include "timeline.hpp"
#include "timeline_install.hpp"
#include "waveform_follow.hpp"
#include "waveform_gpu.hpp"
#include "window_controls.hpp"
#include "window_engine.hpp"
#include "window_icon.hpp"
#include "window_models.hpp"

#include <daw/audio/engine.hpp>
#include <daw/core/history.hpp>

#include <QEvent>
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

// A one-shot timer whose body runs only while the window exists.
void after(std::chrono::milliseconds delay, QQuickWindow& window, std::function<void(QQuickWindow&)> body) {
    QTimer::singleShot(delay, &window, [w = QPointer<QQuickWindow>(&window), body = std::move(body)] {
        if (w) body(*w);
    });
}

// The second maximise request. A display without a window manager (a bare X server) ignores
// maximising; the window then takes the screen's available area itself.
void maximize_again(QQuickWindow& window) {
    window.showMaximized();
    QTimer::singleShot(50, &window, [w = QPointer<QQuickWindow>(&window)] {
        if (!w || !w->screen() || w->geometry().size() == w->screen()->availableGeometry().size()) return;
        w->setGeometry(w->screen()->availableGeometry());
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

// The window system's close request: the arrow cursor comes back, then the window hides and the loop
// ends as usual.
class ArrowCursorOnClose final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) restore_cursor_on_close();
        return QObject::eventFilter(watched, event);
    }
};

std::optional<daw::Engine> start_engine(const std::shared_ptr<daw::SharedTransport>& transport) {
    auto started = daw::engine_start(transport);
    if (auto* running = std::get_if<daw::Engine>(&started)) {
        std::cerr << "[audio] " << running->sample_rate << " Hz, " << running->channels << " canais" << std::endl;
        return std::move(*running);
    }
    std::cerr << "[audio] dispositivo indisponível: " << daw::engine_error_text(std::get<daw::EngineError>(started))
              << " — seguindo em silêncio" << std::endl;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    install_ui_font();

    // 1–6. The main window, the tool cursors, the close request, the icon and the one-shot timers.
    QString error;
    std::unique_ptr<MainWindow> window = MainWindow::create(&error);
    if (!window) {
        std::fprintf(stderr, "Error: %s\n", error.toUtf8().constData());
        return 1;
    }
    QQuickWindow& native = window->window();
    cursor_manager_init();
    native.installEventFilter(new ArrowCursorOnClose(&native));
    set_program_icon(native);
    after(std::chrono::milliseconds(200), native, [](QQuickWindow& w) { set_program_icon(w); });
    after(std::chrono::milliseconds(100), native, [](QQuickWindow& w) {
        install_cursor_subclass(w);
        set_tool_cursor(0);
    });

    // 7–9. The song, the transport and the engine.
    auto project = std::make_shared<daw::Project>(daw::project_new());
    auto transport = daw::make_shared_transport();
    std::optional<daw::Engine> engine = start_engine(transport);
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

    // 16–17. The window's models from the song, the explorer on the samples folder, and observer 2
    // (then the waveform tiles' and the piano roll's observers).
    auto views = std::make_shared<ViewModels>();
    auto mixer = std::make_shared<MixerModels>();
    auto explorer_view = std::make_shared<MainExplorerView>(*window);
    auto explorer = std::make_shared<Explorer>(explorer_view);
    fill_window_models(*window, *project, *views, *mixer, *explorer, std::cerr);
    std::shared_ptr<TimelineWindow> port = main_window_port(*window);
    daw::subscribe(*project, make_view_observer(views, port));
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
        window->bar_count.set(initial_bar_count(*project, static_cast<int>(beats_per_bar)));
    }

    // 20–21. The mixer's channel lists and the meters.
    assign_mixer_channels(*mixer, *project);
    show_mixer_models(*window, *mixer);
    auto levels = std::make_shared<ListModel>();
    levels->assign_values(QVariantList(static_cast<qsizetype>(project->tracks.size() + 1), 0.0f));
    window->mixer_levels.set(levels.get());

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

    // 25–27. Samples for the beat rows and the sampler; the floating panels; the arrangement's handlers,
    // wheel and waveform images; the explorer's handlers.
    install_sample_handlers(*window, {project, dirty, engine_parts, make_timer});
    std::shared_ptr<FloatingPanels> floating =
        FloatingPanels::setup(*window, {project, mixer, levels, dirty, piano_roll, nullptr});
    const std::function<void()> refresh_mixers = [panels = std::weak_ptr(floating)] {
        if (const auto held = panels.lock()) held->refresh_mixer_models();
    };
    const std::function<void()> refit_mixers = [panels = std::weak_ptr(floating)] {
        if (const auto held = panels.lock()) held->refit_floating_mixer_widths();
    };
    auto timeline = std::make_shared<TimelineContext>();
    timeline->project = project;
    timeline->models = views;
    timeline->tiles = tiles;
    timeline->clip_cache = clip_cache;
    timeline->import_context = std::make_shared<ImportContext>(new_import_context(make_timer));
    timeline->transport = transport;
    timeline->window = port;
    timeline->refresh_mixer_views = refresh_mixers;
    timeline->fit_floating_mixers = refit_mixers;
    install_timeline_handlers(*window, timeline);
    install_timeline_view_handlers(*window, views);
    const std::shared_ptr<TimelineWheel> wheel = install_timeline_wheel(*window, port, make_timer);
    const std::shared_ptr<WaveformRedraw> redraw =
        install_window_waveform_redraw(*window, tiles, renderer, views, make_timer, std::cerr);
    install_explorer_handlers(*window, explorer);

    // 28. Mixer, undo and redo (these two replace the arrangement's own).
    install_mixer_handlers(*window, {project, mixer, dirty, refresh_mixers});
    install_history_handlers(*window, project, editing);

    // 29–30. Playback and the transport's switches.
    auto transport_view = std::make_shared<MainTransportView>(*window);
    PlaybackParts playback_parts;
    playback_parts.project = project;
    playback_parts.transport = transport;
    playback_parts.dirty = dirty;
    playback_parts.publish = publish;
    playback_parts.view = transport_view;
    playback_parts.write_level = [levels](std::size_t row, float level) {
        levels->set_value(static_cast<int>(row), 0, level);
    };
    playback_parts.make_timer = make_timer;
    auto playback = std::make_shared<PlaybackController>(std::move(playback_parts));
    install_transport_handlers(*window, playback, transport, timeline);

    // 31–32. Maximised, the header's window buttons.
    install_window_controls(*window);
    window->window_drag_moved.on([](float, float) {});
    window->window_drag_ended.on([] {});
    native.setWindowStates(Qt::WindowMaximized);
    after(std::chrono::milliseconds(50), native, maximize_again);

    // 33. Files from other programs.
    install_os_drop_hook(*window, {make_import_targets(*timeline), make_timer});

    // 34–35. The theme, and the cursor set that goes with it.
    const auto cursor_variant = [](bool dark) { set_cursor_variant(dark); };
    apply_stored_theme(*window, theme_cfg_path(), cursor_variant);
    install_theme_handler(*window, theme_cfg_path(), cursor_variant);

    // 36–37. The event loop. The audio stream stops first; the window goes before the models it shows.
    arm_test_quit(native);
    const int code = window->run();
    playback->set_playing(false, false);
    engine.reset();
    floating.reset();
    port.reset();
    window.reset();
    return code;
}

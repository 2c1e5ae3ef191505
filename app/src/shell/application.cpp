// Start-up: everything is built on the main thread in a fixed order and the window's handlers are
// installed; the numbers are the steps of the start-up order.
#include "shell/application.hpp"

#include "window/callback_accessors.hpp"
#include "arrangement/cursors.hpp"
#include "shell/os_drop_wiring.hpp"
#include "base/qt_main_timer.hpp"
#include "shell/shell_wiring.hpp"
#include "shell/theme_cfg.hpp"
#include "arrangement/timeline_install.hpp"
#include "waveform/waveform_follow.hpp"
#include "mainwindow/window_controls.hpp"
#include "window/window_engine.hpp"
#include "window/window_icon.hpp"
#include "window/scene_renderer.hpp"
#include "shell/window_models.hpp"

#include <daw/core/history.hpp>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace zorvi {
namespace {

// A one-shot timer whose body runs only while the window exists.
void after(std::chrono::milliseconds delay, QQuickWindow& window, std::function<void(QQuickWindow&)> body) {
    QTimer::singleShot(delay, &window, [w = QPointer<QQuickWindow>(&window), body = std::move(body)] {
        if (w) body(*w);
    });
}

// Runs `body` once, on the main thread, after the window's first frame has been handed to the window system,
// or after two seconds when no frame has come by then (a window kept hidden), so that it always runs.
void after_first_frame(QQuickWindow& window, std::function<void(QQuickWindow&)> body) {
    auto pending = std::make_shared<std::function<void(QQuickWindow&)>>(std::move(body));
    const auto run = [w = QPointer<QQuickWindow>(&window), pending] {
        if (!w || !*pending) return;
        const auto once = std::exchange(*pending, nullptr);
        once(*w);
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, run,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(std::chrono::seconds(2), &window, run);
}

// The second maximise request. A display without a window manager (a bare X server) ignores
// maximising (and then reports the window as not maximised); the window takes the screen's available
// area itself. A window that has meanwhile been given a size of its own, neither the one it was made with
// nor the screen's, is left as it is: a busy machine runs these timers late, after the user (or a test)
// may have sized it.
void maximize_again(QQuickWindow& window, QSize made) {
    const auto sized_elsewhere = [made](const QQuickWindow& w) {
        return w.size() != made && (!w.screen() || w.size() != w.screen()->availableGeometry().size());
    };
    if (sized_elsewhere(window)) return;
    window.showMaximized();
    QTimer::singleShot(50, &window, [w = QPointer<QQuickWindow>(&window), sized_elsewhere] {
        if (!w || !w->screen() || w->geometry().size() == w->screen()->availableGeometry().size() ||
            sized_elsewhere(*w))
            return;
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

// Benchmarks only: ZORVI_TEST_FIRST_FRAME set writes "[startup] first frame" once the first frame has been
// handed to the window system, so that a benchmark can time start-up from outside.
void arm_first_frame_line(QQuickWindow& window) {
    if (!std::getenv("ZORVI_TEST_FIRST_FRAME")) return;
    auto written = std::make_shared<std::atomic<bool>>(false);
    // frameSwapped may come from the render thread: one write to the error stream, nothing else.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [written] {
        if (written->exchange(true)) return;
        std::fputs("[startup] first frame\n", stderr);
        std::fflush(stderr);
    }, Qt::DirectConnection);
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

std::unique_ptr<Application> Application::create(QString* error) {
    std::unique_ptr<Application> application(new Application);
    if (!application->build(error)) return nullptr;
    return application;
}

bool Application::build(QString* error) {
    // 0. The renderer, before any window exists; the typeface.
    choose_scene_renderer();
    install_ui_font();

    // 1–6. The main window, the tool cursors, the close request, the icon and the one-shot timers.
    window_ = MainWindow::create(error);
    if (!window_) return false;
    MainWindow& window = *window_;
    QQuickWindow& native = window.window();
    cursor_manager_init();
    native.installEventFilter(new ArrowCursorOnClose(&native));
    set_program_icon(native);
    after(std::chrono::milliseconds(200), native, [](QQuickWindow& w) { set_program_icon(w); });
    after(std::chrono::milliseconds(100), native, [](QQuickWindow& w) {
        install_cursor_subclass(w);
        set_tool_cursor(0);
    });

    // 7–9. The song, the transport and the engine.
    project_ = std::make_shared<daw::Project>(daw::project_new());
    transport_ = daw::make_shared_transport();
    engine_ = start_engine(transport_);
    daw::Engine* engine_parts = engine_ ? &*engine_ : nullptr;

    // 10–12. The dirty flag, observer 1 and the republish timer. Each publish lets go of the audio nothing
    // uses any more (the clip cache's and the engine's), which beat-row edits change as well as clip edits.
    make_timer_ = qt_main_timer_factory();
    dirty_ = std::make_shared<bool>(true);
    editing_ = std::make_shared<ProjectEditing>();
    daw::subscribe(*project_, [dirty = dirty_](const daw::ChangeRecord&, bool) { mark_project_dirty(*dirty); });
    clip_cache_ = std::make_shared<ClipCache>();
    if (engine_parts) clip_cache_connect_engine(*clip_cache_, *engine_parts);
    clipboard_ = std::make_shared<ClipClipboard>();
    audio_release_ = std::make_shared<AudioRelease>(
        AudioReleaseParts{project_, clip_cache_, std::shared_ptr<const std::optional<daw::Clip>>(clipboard_, &clipboard_->clip),
                          editing_, engine_parts, make_timer_});
    if (engine_parts)
        publish_ = [engine_parts, release = audio_release_](const daw::Project& song) {
            daw::publish_arrangement(*engine_parts, song);
            release->run();
        };
    republish_ = start_republish_timer({project_, dirty_, editing_, publish_}, make_timer_);

    // 13–15. Waveform tiles (the graphics card's renderer starts after the first frame).
    tiles_ = std::make_shared<WaveformTileCache>(256);

    // 16–17. The window's models from the song, the explorer on the samples folder, and observer 2
    // (then the waveform tiles' and the piano roll's observers).
    views_ = std::make_shared<ViewModels>();
    mixer_ = std::make_shared<MixerModels>();
    explorer_view_ = std::make_shared<MainExplorerView>(window);
    explorer_ = std::make_shared<Explorer>(explorer_view_, qt_main_thread_post(), daw::list_drives,
                                           daw::default_samples_folder, &std::cerr);
    fill_window_models(window, *project_, *views_, *mixer_);
    port_ = main_window_port(window);
    daw::subscribe(*project_, make_view_observer(views_, port_));
    // Sources nothing can show any more are released once the edit is over (a new edit empties the redo
    // list after its observers ran), on the next turn of the event loop.
    const std::shared_ptr<MainTimer> release_timer = make_timer_();
    daw::subscribe(*project_, [tiles = tiles_, release_timer, audio = audio_release_,
                               song = std::weak_ptr<const daw::Project>(project_)](const daw::ChangeRecord& record,
                                                                                  bool reverse) {
        follow_clip_edit(*tiles, record, reverse);
        if (release_timer->active()) return;
        release_timer->start(std::chrono::milliseconds(0), false, [tiles, audio, song] {
            if (const auto project = song.lock()) release_unreachable_sources(*tiles, *project);
            audio->run();
        });
    });

    // 18–19. Tempo and bars.
    {
        std::uint32_t bpm = 120, ticks = 960, beats_per_bar = 4;
        {
            std::lock_guard lock(transport_->mutex);
            bpm = transport_->state.bpm;
            ticks = transport_->state.ticks_per_quarter;
            beats_per_bar = transport_->state.beats_per_bar;
        }
        window.ticks_per_beat.set(static_cast<int>(ticks));
        window.beats_per_bar.set(static_cast<int>(beats_per_bar));
        window.bpm.set(static_cast<int>(bpm));
        window.bar_count.set(initial_bar_count(*project_, static_cast<int>(beats_per_bar)));
    }

    // 20–21. The mixer's channel lists and the meters.
    assign_mixer_channels(*mixer_, *project_);
    show_mixer_models(window, *mixer_);
    levels_ = std::make_shared<ListModel>();
    levels_->assign_values(QVariantList(static_cast<qsizetype>(project_->tracks.size() + 1), 0.0f));
    window.mixer_levels.set(levels_.get());
    PeakSource peaks;
    if (engine_parts)
        peaks = [meters = engine_parts->meters](std::size_t channel, std::size_t tracks) {
            return daw::take_channel_peak(*meters, channel, tracks);
        };
    // The window's writes while the song plays: the playhead's at most once a frame, and the meters' ticks
    // with them rather than in frames of their own.
    transport_view_ = std::make_shared<MainTransportView>(window);
    const double refresh_hz = native.screen() ? native.screen()->refreshRate() : 0.0;
    // The renderer chosen above, or the one the user named (Qt's software renderer is "software").
    const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    frame_view_ = std::make_shared<FrameCoalescedView>(transport_view_, frame_interval_for(refresh_hz, software),
                                                       make_timer_(), [] { return std::chrono::steady_clock::now(); });
    meters_ = start_mixer_meters(project_, std::move(peaks), list_meter_view(levels_),
                                 frame_paced_timers(make_timer_, frame_view_));

    // 22–24. The piano roll: its session, the grid, its handlers and the clip that opens into it.
    piano_roll_ = std::make_shared<PianoRollHub>(project_, editing_);
    piano_roll_->attach(window.globals());
    daw::subscribe(*project_, [hub = std::weak_ptr(piano_roll_)](const daw::ChangeRecord& record, bool reverse) {
        if (const auto held = hub.lock()) held->follow(record, reverse);
    });
    window.open_piano_roll.on([hub = piano_roll_, w = &window, alive = QPointer(&native)](int clip_id) {
        if (!alive || !hub->open_clip(clip_id)) return;
        w->panel_open.set(true);
        w->active_panel.set(2);
    });

    // 25–27. Samples for the beat rows and the sampler; the floating panels; the arrangement's handlers,
    // wheel and waveform images; the explorer's handlers.
    beat_ = install_sample_handlers(window, {project_, dirty_, engine_parts, make_timer_});
    floating_ = FloatingPanels::setup(window, {project_, mixer_, levels_, dirty_, piano_roll_, nullptr,
                                               std::shared_ptr<ListModel>(views_, &views_->track_names)});
    const std::function<void()> refresh_mixers = [panels = std::weak_ptr(floating_)] {
        if (const auto held = panels.lock()) held->refresh_mixer_models();
    };
    const std::function<void()> refit_mixers = [panels = std::weak_ptr(floating_)] {
        if (const auto held = panels.lock()) held->refit_floating_mixer_widths();
    };
    timeline_ = std::make_shared<TimelineContext>();
    timeline_->project = project_;
    timeline_->models = views_;
    timeline_->tiles = tiles_;
    timeline_->clip_cache = clip_cache_;
    timeline_->clipboard = clipboard_;
    timeline_->import_context = std::make_shared<ImportContext>(new_import_context(make_timer_));
    timeline_->transport = transport_;
    timeline_->window = port_;
    timeline_->editing = editing_;
    timeline_->refresh_mixer_views = refresh_mixers;
    timeline_->fit_floating_mixers = refit_mixers;
    install_timeline_handlers(window, timeline_);
    install_timeline_view_handlers(window, views_);
    wheel_ = install_timeline_wheel(window, port_, make_timer_);
    const std::shared_ptr<HeldWaveformRequests> held_requests = hold_waveform_requests(window);
    install_explorer_handlers(window, explorer_);

    // 28. Mixer (undo and redo are the arrangement's).
    install_mixer_handlers(window, {project_, mixer_, dirty_, refresh_mixers});

    // 29–30. Playback and the transport's switches.
    PlaybackParts playback_parts;
    playback_parts.project = project_;
    playback_parts.transport = transport_;
    playback_parts.dirty = dirty_;
    playback_parts.publish = publish_;
    playback_parts.view = frame_view_;
    playback_parts.heard_reports = engine_parts != nullptr;
    playback_parts.make_timer = make_timer_;
    playback_ = std::make_shared<PlaybackController>(std::move(playback_parts));
    install_transport_handlers(window, playback_, transport_, timeline_);

    // 31–32. Maximised, the header's window buttons.
    install_window_controls(window);
    window.window_drag_moved.on([](float, float) {});
    window.window_drag_ended.on([] {});
    native.setWindowStates(Qt::WindowMaximized);
    after(std::chrono::milliseconds(50), native, [made = native.size()](QQuickWindow& w) { maximize_again(w, made); });

    // 33. Files from other programs.
    install_os_drop_hook(window, {make_import_targets(*timeline_), make_timer_});

    // 34–35. The theme, and the cursor set that goes with it.
    const auto cursor_variant = [](bool dark) { set_cursor_variant(dark); };
    apply_stored_theme(window, theme_cfg_path(), cursor_variant);
    install_theme_handler(window, theme_cfg_path(), cursor_variant);

    // 13, 27 and 17, deferred. What the first frame does not need waits until it is shown: the graphics card's
    // renderer takes tens of milliseconds to start (and no clip has an image to ask for before the window is on
    // screen), and listing the samples folder touches the disk. They run in that order, right after it.
    after_first_frame(native, [this, held_requests](QQuickWindow&) {
        if (auto created = init_waveform_gpu(std::cerr))
            renderer_ = std::make_shared<const WaveformGpuRenderer>(std::move(*created));
        redraw_ = install_window_waveform_redraw(*window_, tiles_, renderer_, views_, make_timer_, std::cerr,
                                                 *held_requests);
        explorer_->open_initial_folder();
    });
    return true;
}

int Application::run() {
    // 36. The event loop.
    arm_test_quit(window_->window());
    arm_first_frame_line(window_->window());
    return window_->run();
}

// 37. The audio stream stops first; the window goes before the models it shows; the members then go in
// the reverse order of their making.
Application::~Application() {
    if (playback_) playback_->set_playing(false, false);
    beat_.reset();  // its loads' completions reach the engine
    engine_.reset();
    floating_.reset();
    port_.reset();
    window_.reset();
}

}  // namespace zorvi

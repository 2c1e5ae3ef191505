// Start-up: the audio device opens on a thread of its own while the main thread builds the window, maps it
// maximised and draws its first frame; then the engine is taken in and the window's handlers installed,
// and the graphics card's device opens on a thread of its own. The user's input waits for the handlers.
// Each block below says what needs it to come where it does.
#include "shell/application.hpp"

#include "arrangement/cursors.hpp"
#include "arrangement/timeline_install.hpp"
#include "base/qt_main_timer.hpp"
#include "import/decode_store.hpp"
#include "import/decode_worker.hpp"
#include "mainwindow/window_controls.hpp"
#include "playback/sound_status.hpp"
#include "shell/os_drop_wiring.hpp"
#include "shell/shell_wiring.hpp"
#include "shell/theme_cfg.hpp"
#include "shell/window_models.hpp"
#include "waveform/waveform_follow.hpp"
#include "window/callback_accessors.hpp"
#include "window/scene_renderer.hpp"
#include "window/window_engine.hpp"
#include "window/window_icon.hpp"

#include <daw/core/history.hpp>

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace zorvi {
namespace {

// A one-shot timer whose body runs only while the window exists.
void after(std::chrono::milliseconds delay, QQuickWindow& window, std::function<void(QQuickWindow&)> body)
{
    QTimer::singleShot(delay, &window, [w = QPointer<QQuickWindow>(&window), body = std::move(body)] {
        if (w) body(*w);
    });
}

// Shows the window and turns the event loop until its first frame has been handed to the window system, or
// for two seconds when no frame comes (a window kept hidden). The loop takes none of the user's input, which
// waits in the window system's queue until the main loop runs.
void show_first_frame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(std::chrono::seconds(2), &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The second maximise request. A display without a window manager (a bare X server) ignores
// maximising (and then reports the window as not maximised); the window takes the screen's available
// area itself. A window that has meanwhile been given a size of its own, neither the one it was made with
// nor the screen's, is left as it is: a busy machine runs these timers late, after the user (or a test)
// may have sized it. A window closed meanwhile stays closed: shown again, it came back and the program
// went on after the user had closed it.
void maximize_again(QQuickWindow& window, QSize made)
{
    const auto sized_elsewhere = [made](const QQuickWindow& w) {
        return w.size() != made && (!w.screen() || w.size() != w.screen()->availableGeometry().size());
    };
    if (!window.isVisible() || sized_elsewhere(window)) return;
    window.showMaximized();
    QTimer::singleShot(50, &window, [w = QPointer<QQuickWindow>(&window), sized_elsewhere] {
        if (!w || !w->isVisible() || !w->screen() || w->geometry().size() == w->screen()->availableGeometry().size() ||
            sized_elsewhere(*w))
            return;
        w->setGeometry(w->screen()->availableGeometry());
    });
}

// Tests only: ZORVI_TEST_QUIT_AFTER_MS=<n> closes the main window n ms after the loop starts, as the
// window system's close request would.
void arm_test_quit(QQuickWindow& window)
{
    const char* text = std::getenv("ZORVI_TEST_QUIT_AFTER_MS");
    if (!text) return;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (end == text || ms < 0) return;
    after(std::chrono::milliseconds(ms), window, [](QQuickWindow& w) { w.close(); });
}

// Benchmarks only: ZORVI_TEST_FIRST_FRAME set writes "[startup] first frame" once the first frame has been
// handed to the window system, so that a benchmark can time start-up from outside.
void arm_first_frame_line(QQuickWindow& window)
{
    if (!std::getenv("ZORVI_TEST_FIRST_FRAME")) return;
    auto written = std::make_shared<std::atomic<bool>>(false);
    // frameSwapped may come from the render thread: one write to the error stream, nothing else.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [written] {
            if (written->exchange(true)) return;
            std::fputs("[startup] first frame\n", stderr);
            std::fflush(stderr);
        },
        Qt::DirectConnection);
}

// Tests only: ZORVI_TEST_ITEMS set writes, once the first frame is out, how many items the windows hold
// ("[items] made N hidden M", hidden counting those not drawn) and one line per type ("[items] TYPE N M",
// the markup's own components by their file's name), so that a test can hold what start-up makes.
void write_made_items()
{
    if (!std::getenv("ZORVI_TEST_ITEMS")) return;
    struct Count {
        int made = 0;
        int hidden = 0;
    };
    std::map<std::string, Count> by_type;
    Count all;
    static const QRegularExpression generated(QStringLiteral("_QML.*$"));
    std::function<void(const QQuickItem&)> walk = [&](const QQuickItem& item) {
        const bool hidden = !item.isVisible();
        Count& count = by_type[QString::fromLatin1(item.metaObject()->className()).remove(generated).toStdString()];
        ++count.made;
        ++all.made;
        count.hidden += hidden ? 1 : 0;
        all.hidden += hidden ? 1 : 0;
        for (const QQuickItem* child : item.childItems()) walk(*child);
    };
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (const auto* quick = qobject_cast<QQuickWindow*>(window)) walk(*quick->contentItem());
    std::fprintf(stderr, "[items] made %d hidden %d\n", all.made, all.hidden);
    for (const auto& [type, count] : by_type)
        std::fprintf(stderr, "[items] %s %d %d\n", type.c_str(), count.made, count.hidden);
    std::fflush(stderr);
}

// The window system's close request: the arrow cursor comes back, then the window hides and the loop
// ends as usual. A close that comes while start-up still runs ends the program once it is built.
class ArrowCursorOnClose final : public QObject {
public:
    ArrowCursorOnClose(QObject* parent, bool* closed) : QObject(parent), closed_(closed) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            restore_cursor_on_close();
            *closed_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool* closed_;
};

// The engine opened on the default output device, and its line; none without a device, and then why. The line
// keeps the device layer's own words apart from ours, as it gave them.
std::optional<daw::Engine> take_engine(StartedEngine started, daw::EngineError& failed)
{
    if (auto* running = std::get_if<daw::Engine>(&started)) {
        std::cerr << "[audio] " << running->sample_rate << " Hz, " << running->channels << " canais" << std::endl;
        return std::move(*running);
    }
    failed = std::get<daw::EngineError>(std::move(started));
    std::cerr << "[audio] sem som: " << sound_off_reason(failed) << " — seguindo em silêncio";
    if (!failed.detail.empty()) std::cerr << " (o dispositivo disse: \"" << failed.detail << "\")";
    std::cerr << std::endl;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<EngineOpening> begin_engine_opening(OpenEngine open)
{
    if (!open)
        open = [](std::shared_ptr<daw::SharedTransport> transport) {
            const bool timed = std::getenv("ZORVI_TEST_FIRST_FRAME") != nullptr;
            if (timed) {
                std::fputs("[startup] device opening\n", stderr);
                std::fflush(stderr);
            }
            StartedEngine started = daw::engine_start(std::move(transport));
            if (std::holds_alternative<daw::Engine>(started) && timed) {
                std::fputs("[startup] stream running\n", stderr);
                std::fflush(stderr);
            }
            return started;
        };
    auto opening = std::make_unique<EngineOpening>();
    opening->transport = daw::make_shared_transport();
    opening->thread = std::make_unique<StartThread<StartedEngine>>(
        [open = std::move(open), transport = opening->transport] { return open(transport); });
    return opening;
}

std::unique_ptr<Application> Application::create(QString* error, std::unique_ptr<WindowLoading> loading,
                                                 StartUpDevices devices)
{
    std::unique_ptr<Application> application(new Application);
    if (!application->build(error, std::move(loading), std::move(devices))) return nullptr;
    return application;
}

bool Application::build(QString* error, std::unique_ptr<WindowLoading> loading, StartUpDevices devices)
{
    // The renderer must be chosen before any window exists, and the typeface installed before any text
    // is laid out. The accessibility bridge comes first, while the program is small (see
    // open_accessibility_bridge): the window's markup is already loading on the type loader's thread.
    open_accessibility_bridge();
    choose_scene_renderer();
    install_ui_font();

    // The tool cursors are loaded first: the cursor manager ends the program when it cannot find the
    // program's own folder ("Failed to create CursorManager: …"), and nothing has been shown or opened
    // yet then.
    cursor_manager_init();

    // The audio device opens beside the window's building: PortAudio's probing and the stream's start
    // take about as long as the window, and nothing the first frame shows needs them. Begun earlier (before
    // the typeface and the cursors), its probing held the window's types and objects back by more than it
    // brought the stream forward.
    // The environment is written before that thread starts, never beside it: ALSA's probing reads the
    // environment, and a write on the main thread as it reads (the script engine's setting, which every
    // window engine makes sure of) crashed it.
    choose_script_compiling();
    std::unique_ptr<EngineOpening> opening = begin_engine_opening(std::move(devices.open_engine));
    transport_ = opening->transport;
    engine_opening_ = std::move(opening->thread);

    // The song, and what the window shows of it, come before the window: its models, the transport's
    // tempo, ticks per beat and beats per bar, the bar count the song needs, the mixer's lists and levels.
    // They are written while the window is being built, before its views are first made from them:
    // written after, every track row and lane would be built for the markup's placeholders first and then
    // again for the song.
    project_ = std::make_shared<daw::Project>(daw::project_new());
    views_ = std::make_shared<ViewModels>();
    mixer_ = std::make_shared<MixerModels>();
    levels_ = std::make_shared<ListModel>();
    levels_->assign_values(QVariantList(static_cast<qsizetype>(project_->tracks.size() + 1), 0.0f));
    assign_mixer_channels(*mixer_, *project_);
    const auto show_song = [this](MainWindow& w) {
        fill_window_models(w, *project_, *views_, *mixer_);
        std::uint32_t bpm = 120, ticks = 960, beats_per_bar = 4;
        {
            std::lock_guard lock(transport_->mutex);
            bpm = transport_->state.bpm;
            ticks = transport_->state.ticks_per_quarter;
            beats_per_bar = transport_->state.beats_per_bar;
        }
        w.ticks_per_beat.set(static_cast<int>(ticks));
        w.beats_per_bar.set(static_cast<int>(beats_per_bar));
        w.bpm.set(static_cast<int>(bpm));
        w.bar_count.set(initial_bar_count(*project_, static_cast<int>(beats_per_bar)));
        show_mixer_models(w, *mixer_);
        w.mixer_levels.set(levels_.get());
    };

    // The main window, built hidden on the song, then shown; the rest of start-up installs its handlers.
    // The close request restores the arrow cursor; the icon is set now and again once the window is shown
    // (200 ms), the tool cursor applied once the native window exists (100 ms). The window raises the
    // canvas rectangle only when the canvas moves, so the cursor code, which keeps nothing reported before
    // it was installed, asks for it once then.
    window_ = MainWindow::create(error, show_song, std::move(loading));
    if (!window_) return false;
    MainWindow& window = *window_;
    QQuickWindow& native = window.window();
    native.installEventFilter(new ArrowCursorOnClose(&native, &closed_));
    set_program_icon(native);
    after(std::chrono::milliseconds(200), native, [](QQuickWindow& w) { set_program_icon(w); });
    after(std::chrono::milliseconds(100), native, [&window](QQuickWindow& w) {
        install_cursor_subclass(w);
        set_tool_cursor(0);
        window.report_canvas_rect();
    });

    // The window is shown, maximised and in the stored theme, and its first frame drawn before the engine
    // is taken in and the handlers are installed, so the frame waits for neither; the user's input (a
    // Space, a drop) is held for the handlers. The theme's handler, which stores a new choice, comes with
    // the others below. The window is given the screen's area as well as the maximised state before it is
    // first shown: a display without a window manager ignores the state, and its first frame was then the
    // made size, replaced by the screen's only when `maximize_again` ran; under a window manager the first
    // frame was drawn at the made size before the manager's maximising reached the window.
    const auto cursor_variant = [](bool dark) { set_cursor_variant(dark); };
    const ThemeCfgPlace theme_file = theme_cfg_place();
    apply_stored_theme(window, theme_file.read, cursor_variant);
    held_input_ = std::make_unique<StartUpInput>(native);
    const QSize made = native.size();
    if (native.screen()) native.setGeometry(native.screen()->availableGeometry());
    native.setWindowStates(Qt::WindowMaximized);
    arm_first_frame_line(native);
    show_first_frame(native);
    write_made_items();

    // The engine, from the device's own thread; everything below edits the song or hands work to it.
    // The engine is `engine_` alone: set here, before any handler exists, and kept for the whole run.
    daw::EngineError engine_failed;
    engine_ = take_engine(engine_opening_->take(), engine_failed);
    engine_opening_.reset();
    daw::Engine* engine_parts = engine_ ? &*engine_ : nullptr;

    // The dirty flag and its observer come first of the observers, so that every change record marks the
    // song for the republish timer, which starts with the flag set: its first tick hands the start-up
    // song to the engine. Without an engine there is no timer. Each publish lets go of the audio nothing
    // uses any more (the clip cache's and the engine's), which beat-row edits change as well as clip
    // edits: the clip cache and the clipboard, which that release reads, are made with it.
    make_timer_ = qt_main_timer_factory();
    dirty_ = std::make_shared<DirtyFlag>(true);
    editing_ = std::make_shared<ProjectEditing>();
    daw::subscribe(*project_, [dirty = dirty_](const daw::ChangeRecord&, bool) { mark_project_dirty(*dirty); });
    store_ = std::make_unique<DecodeStore>();
    clip_cache_ = std::make_shared<ClipCache>();
    clip_cache_->store = store_.get();
    if (engine_parts) clip_cache_connect_engine(*clip_cache_, *engine_parts);
    clipboard_ = std::make_shared<ClipClipboard>();
    audio_release_ = std::make_shared<AudioRelease>(AudioReleaseParts{
        project_, clip_cache_, std::shared_ptr<const std::optional<daw::Clip>>(clipboard_, &clipboard_->clip), editing_,
        engine_parts, make_timer_});
    if (engine_parts)
        publish_ = [engine_parts, release = audio_release_](const daw::Project& song) {
            daw::publish_arrangement(*engine_parts, song);
            release->run();
        };
    republish_ = start_republish_timer({project_, dirty_, editing_, publish_}, make_timer_);
    sound_status_ = std::make_unique<SoundStatusWatch>(
        engine_parts, std::move(engine_failed),
        [&window](const SoundStatus& status) {
            window.sound_on.set(status.on);
            window.sound_rate.set(QString::fromStdString(status.rate));
            window.sound_depth.set(QString::fromStdString(status.depth));
        },
        make_timer_);

    // The waveform tiles the window's models and the arrangement's handlers share. The graphics card's
    // renderer that fills them starts after the first frame (the last block).
    tiles_ = std::make_shared<WaveformTileCache>(256);

    // The observer that keeps the window's models in step with every edit; then the waveform tiles'
    // observer, which releases what no clip can show any more once the edit is over (a new edit empties
    // the redo list after its observers ran), on the next turn of the event loop. The explorer is made
    // here, and lists its folder after the first frame.
    explorer_view_ = std::make_shared<MainExplorerView>(window);
    explorer_ = std::make_shared<Explorer>(explorer_view_, qt_main_thread_post(), daw::list_drives,
                                           daw::default_samples_folder, &std::cerr);
    port_ = main_window_port(window);
    daw::subscribe(*project_, make_view_observer(views_, port_));
    const std::shared_ptr<MainTimer> release_timer = make_timer_();
    daw::subscribe(*project_,
                   [tiles = tiles_, release_timer, audio = audio_release_,
                    song = std::weak_ptr<const daw::Project>(project_)](const daw::ChangeRecord& record, bool reverse) {
                       follow_clip_edit(*tiles, record, reverse);
                       if (release_timer->active()) return;
                       // A record leaves the history, and with it what only it held, only when a new edit empties
                       // a redo list that holds some (observers hear the edit before that); every other change
                       // leaves each clip's tiles and file within reach, and a sweep would only read the song.
                       const auto project = song.lock();
                       if (reverse || !project || project->redo_list.empty()) return;
                       release_timer->start(std::chrono::milliseconds(0), false, [tiles, audio, song] {
                           if (const auto project = song.lock()) release_unreachable_sources(*tiles, *project);
                           audio->run();
                       });
                   });

    // The meters that fill the levels from the render's peaks. The window's writes while the song plays
    // pass through one frame-paced view: the playhead's at most once a frame, and the meters' ticks with
    // them rather than in frames of their own. The meters sleep while nothing sounds; playback and
    // one-shots wake them (below).
    PeakSource peaks;
    if (engine_parts)
        peaks = [meters = engine_parts->meters](std::size_t channel, std::size_t tracks) {
            return daw::take_channel_peak(*meters, channel, tracks);
        };
    transport_view_ = std::make_shared<MainTransportView>(window);
    const double refresh_hz = native.screen() ? native.screen()->refreshRate() : 0.0;
    // The renderer chosen above, or the one the user named (Qt's software renderer is "software").
    const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    frame_view_ = std::make_shared<FrameCoalescedView>(transport_view_, frame_interval_for(refresh_hz, software),
                                                       make_timer_(), [] { return std::chrono::steady_clock::now(); });
    const auto playing = [transport = transport_] {
        std::lock_guard lock(transport->mutex);
        return transport->state.playing;
    };
    meters_ = start_mixer_meters(project_, std::move(peaks), list_meter_view(levels_), playing,
                                 frame_paced_timers(make_timer_, frame_view_));
    const std::function<void()> wake_meters = [meters = std::weak_ptr(meters_)] {
        if (const auto held = meters.lock()) held->wake();
    };

    // The piano roll's session on the window's PianoRollState, with the editing mark its commits set; its
    // observer is the last of the song's four; and the clip that opens into it, which shows the dock's
    // piano-roll page.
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

    // The beat rows' and the sampler's samples, then the floating panels, which share the mixer's models
    // and the piano roll's session; then the arrangement's handlers, which refresh the floating mixers;
    // the wheel; the waveform requests, held until the renderer exists; the explorer's handlers.
    beat_ = install_sample_handlers(window, {project_, dirty_, engine_parts, make_timer_, wake_meters, store_.get()});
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
    timeline_->import_context = std::make_shared<ImportContext>(new_import_context(make_timer_, *store_));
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

    // The mixer's handlers: a channel edit marks the song dirty and refreshes the floating mixers made
    // above (undo and redo are the arrangement's).
    install_mixer_handlers(window, {project_, mixer_, dirty_, refresh_mixers});

    // Playback and the transport's switches, on the frame-paced view made with the meters, which a play
    // or stop request wakes.
    PlaybackParts playback_parts;
    playback_parts.project = project_;
    playback_parts.transport = transport_;
    playback_parts.dirty = dirty_;
    playback_parts.publish = publish_;
    if (engine_parts) playback_parts.silence = [engine_parts] { daw::silence_all_voices(*engine_parts); };
    playback_parts.view = frame_view_;
    playback_parts.heard_reports = engine_parts != nullptr;
    playback_parts.make_timer = make_timer_;
    playback_ = std::make_shared<PlaybackController>(std::move(playback_parts));
    install_transport_handlers(window, playback_, transport_, timeline_, wake_meters);

    // The header's window buttons; the maximise request asked again 50 ms from now.
    install_window_controls(window);
    window.window_drag_moved.on([](float, float) {});
    window.window_drag_ended.on([] {});
    after(std::chrono::milliseconds(50), native, [made](QQuickWindow& w) { maximize_again(w, made); });

    // Files from other programs, once the arrangement's import targets exist.
    install_os_drop_hook(window, {make_import_targets(*timeline_), make_timer_});

    // The handler that stores a new theme choice, with the cursor set that goes with it (the stored one was
    // applied before the window was shown).
    install_theme_handler(window, theme_file.write, cursor_variant);

    // The handlers are there: what the user did meanwhile reaches them now.
    held_input_->release();

    // What the first frame does not need waits until it is shown (or until `show_first_frame` gave up on a
    // window kept hidden): the graphics card's device takes tens of milliseconds to start (hundreds under
    // a software driver), on a thread of its own, and no clip has an image to ask for before the window is
    // on screen; listing the samples folder touches the disk, and comes once the renderer is in.
    open_graphics_device(held_requests);
    return true;
}

void Application::open_graphics_device(const std::shared_ptr<HeldWaveformRequests>& held_requests)
{
    graphics_opening_ =
        std::make_unique<StartThread<std::optional<WaveformGpuRenderer>>>([] { return init_waveform_gpu(std::cerr); });
    graphics_opening_->on_arrival([this, held_requests] {
        if (auto created = graphics_opening_->take())
            renderer_ = std::make_shared<const WaveformGpuRenderer>(std::move(*created));
        redraw_ =
            install_window_waveform_redraw(*window_, tiles_, renderer_, views_, make_timer_, std::cerr, *held_requests);
        explorer_->open_initial_folder();
        started_ = true;
    });
}

int Application::run()
{
    // The test switch watches the window from the moment the loop starts (the benchmarks' first-frame line
    // was armed before the window was shown).
    arm_test_quit(window_->window());
    if (closed_) return 0;  // closed while start-up ran: not shown again
    return window_->run();
}

// The song stops; the decode store closes (every decode stops in whatever phase it is, and the store's
// threads, the hover prefetches' and the decode worker's, are joined), so the beat loads waiting for it end
// at once and are joined too: no thread outlives what it uses. The beat loads (whose completions reach the
// engine) and then the audio stream go, so no callback runs into what is being released; the window goes
// before the models it shows; the members then go in the reverse order of their making, the store among them.
Application::~Application()
{
    graphics_opening_.reset();
    engine_opening_.reset();
    if (playback_) playback_->set_playing(false, false);
    if (store_) store_->close();
    if (beat_) stop_sample_loads(*beat_->loader);
    beat_.reset();  // its loads' completions reach the engine
    engine_.reset();
    floating_.reset();
    port_.reset();
    window_.reset();
}

}  // namespace zorvi

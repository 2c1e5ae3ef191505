// The program's parts, built on the main thread in start-up order and owned for the whole run: the main
// window, the song, the transport and the engine, the republish timer, the waveform renderer and the
// caches, the window's models and every handler. Releasing the object stops the audio stream first,
// lets the window go before the models it shows, and releases the rest in the reverse order of creation.
// `main` makes one; the start-up tests make one in the test program. Main thread only, after the
// QGuiApplication exists.
#pragma once

#include "arrangement/interaction.hpp"
#include "arrangement/models.hpp"
#include "arrangement/timeline.hpp"
#include "arrangement/timeline_install.hpp"
#include "base/main_timer.hpp"
#include "beatsequencer/beat_session.hpp"
#include "explorer/explorer.hpp"
#include "import/clip_cache.hpp"
#include "mainwindow/main_window.hpp"
#include "mixer/mixer_meters.hpp"
#include "mixer/mixer_wiring.hpp"
#include "pianoroll/piano_roll_wiring.hpp"
#include "playback/audio_release.hpp"
#include "playback/frame_coalescer.hpp"
#include "playback/playback.hpp"
#include "playback/republish.hpp"
#include "playback/sound_status.hpp"
#include "shell/main_window_views.hpp"
#include "shell/start_thread.hpp"
#include "shell/start_up_input.hpp"
#include "waveform/waveform.hpp"
#include "waveform/waveform_gpu.hpp"
#include "waveform/waveform_redraw.hpp"
#include "window/list_model.hpp"
#include "workspace/floating_panels.hpp"

#include <daw/audio/engine.hpp>
#include <daw/core/project.hpp>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace zorvi {

using StartedEngine = std::variant<daw::Engine, daw::EngineError>;
using OpenEngine = std::function<StartedEngine(std::shared_ptr<daw::SharedTransport>)>;

// The audio device's opening on a thread of its own, with the transport the engine plays.
struct EngineOpening {
    std::shared_ptr<daw::SharedTransport> transport;
    std::unique_ptr<StartThread<StartedEngine>> thread;
};

// Begins opening the default output device (`open` empty: engine_start) for a new transport. With
// ZORVI_TEST_FIRST_FRAME set (benchmarks only) it writes "[startup] device opening" as its thread begins and
// "[startup] stream running" as the stream runs.
std::unique_ptr<EngineOpening> begin_engine_opening(OpenEngine open = {});

// How start-up opens the audio device (tests give an opening of their own).
struct StartUpDevices {
    OpenEngine open_engine;  // empty: engine_start
};

class Application {
public:
    // Everything built and wired, the window not shown yet. Null, with the reason in `error`, when the
    // main window cannot be made; nothing else is built then.
    // `loading` is the main window's loading begun ahead (begin_window_loading), if any.
    static std::unique_ptr<Application> create(QString* error, std::unique_ptr<WindowLoading> loading = {},
                                               StartUpDevices devices = {});

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Shows the window and runs the event loop until the window closes; the loop's exit code.
    int run();

    MainWindow& window() const { return *window_; }
    const daw::Project& project() const { return *project_; }
    const ViewModels& views() const { return *views_; }
    ClipCache& clip_cache() const { return *clip_cache_; }
    DecodeStore& decode_store() const { return *store_; }
    const daw::SharedTransport& transport() const { return *transport_; }
    // Whether what waits for the first frame (the waveform renderer, the first listing) has run.
    bool started() const { return started_; }
    // Whether the song can be heard: the engine is running on an output device. Fixed once `create`
    // has returned (the device is opened during start-up, and without one the program stays silent).
    bool has_sound() const { return engine_.has_value(); }

private:
    Application() = default;
    bool build(QString* error, std::unique_ptr<WindowLoading> loading, StartUpDevices devices);
    void open_graphics_device(const std::shared_ptr<HeldWaveformRequests>& held_requests);

    // Declared in the order start-up makes them, so they are released in the reverse order.
    std::unique_ptr<MainWindow> window_;
    std::shared_ptr<daw::Project> project_;
    std::shared_ptr<daw::SharedTransport> transport_;
    std::optional<daw::Engine> engine_;
    std::function<void(const daw::Project&)> publish_;  // empty without an engine
    MainTimerFactory make_timer_;
    std::shared_ptr<DirtyFlag> dirty_;
    std::shared_ptr<ProjectEditing> editing_;
    std::shared_ptr<RepublishTimer> republish_;
    std::unique_ptr<SoundStatusWatch> sound_status_;  // the status bar's word on the sound, from the engine's state
    std::shared_ptr<WaveformTileCache> tiles_;
    std::shared_ptr<const WaveformGpuRenderer> renderer_;  // none without a graphics device
    // Where every file decodes; made before, and released after, everything that asks it.
    std::unique_ptr<DecodeStore> store_;
    std::shared_ptr<ClipCache> clip_cache_;
    std::shared_ptr<ClipClipboard> clipboard_;
    std::shared_ptr<AudioRelease> audio_release_;
    std::shared_ptr<ViewModels> views_;  // with the waveform images its clip rows name
    std::shared_ptr<MixerModels> mixer_;
    std::shared_ptr<MainExplorerView> explorer_view_;
    std::shared_ptr<Explorer> explorer_;
    std::shared_ptr<TimelineWindow> port_;
    std::shared_ptr<ListModel> levels_;
    std::shared_ptr<MixerMeters> meters_;  // the 80 ms meter tick, from the render's peaks into levels_
    std::shared_ptr<PianoRollHub> piano_roll_;
    std::shared_ptr<BeatSession> beat_;
    std::shared_ptr<FloatingPanels> floating_;
    std::shared_ptr<TimelineContext> timeline_;
    std::shared_ptr<TimelineWheel> wheel_;
    std::shared_ptr<WaveformRedraw> redraw_;  // none without a renderer
    std::shared_ptr<MainTransportView> transport_view_;
    std::shared_ptr<FrameCoalescedView> frame_view_;  // the playhead into transport_view_, once a frame
    std::shared_ptr<PlaybackController> playback_;
    // Start-up's threads: the audio device's opening (its engine taken once the first frame is out) and
    // the graphics card's (its renderer handed over when it comes). Joined first when the program ends.
    std::unique_ptr<StartThread<StartedEngine>> engine_opening_;
    std::unique_ptr<StartThread<std::optional<WaveformGpuRenderer>>> graphics_opening_;
    std::unique_ptr<StartUpInput> held_input_;  // the user's input until the handlers are installed
    bool closed_ = false;                       // the window was closed (also during start-up)
    bool started_ = false;
};

}  // namespace zorvi

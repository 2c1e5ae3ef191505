// Handlers that start-up installs on the main window, grouped by what they drive: the transport and
// playback, undo and redo, the explorer, the sampler's samples and the beat rows', the theme, and the
// waveform images. Each holds the window weakly (QPointer to its native window) where it needs it.
// Main thread only.
#pragma once

#include "arrangement/models.hpp"
#include "arrangement/timeline.hpp"
#include "base/main_timer.hpp"
#include "beatsequencer/beat_session.hpp"
#include "explorer/explorer.hpp"
#include "mainwindow/main_window.hpp"
#include "playback/playback.hpp"
#include "playback/republish.hpp"

#include <daw/audio/engine.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace zorvi {

// Play, beat play, tempo and seek through the controller; the loop and metronome switches straight
// into the transport; the loop region and the metronome's sound and volume through the arrangement's
// handlers, with values that are not finite ignored. `played` hears every play or stop request once the
// controller has acted on it (the meters wake for it).
void install_transport_handlers(MainWindow& window, const std::shared_ptr<PlaybackController>& playback,
                                const std::shared_ptr<daw::SharedTransport>& transport,
                                const std::shared_ptr<TimelineContext>& timeline, std::function<void()> played = {});

void install_explorer_handlers(MainWindow& window, const std::shared_ptr<Explorer>& explorer);

struct SampleHandlers {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<DirtyFlag> dirty;
    daw::Engine* engine = nullptr;  // none without an output device
    MainTimerFactory make_timer;
    std::function<void()> sounded;  // after each one-shot asked of the engine (the meters wake for it)
    DecodeStore* store = nullptr;   // where the samples decode
};

// The beat sequencer's handlers with its two sample drops (on a beat row, on the sampler), the sampler's
// load action (the open-file dialog, then the background loader) and the window's debug messages. The
// session returned must be kept: the handlers hold it weakly.
std::shared_ptr<BeatSession> install_sample_handlers(MainWindow& window, const SampleHandlers& samples);

// The markup's debug messages (how a drag ended), as "[ui] …" lines when ZORVI_LOG asks for them.
void install_debug_messages(MainWindow& window);

// The theme chosen in the header: shown, written to `theme_file` ("theme.cfg"), and the cursor set
// that goes with it handed to `set_cursor_variant` (dark for "Paper").
void install_theme_handler(MainWindow& window, std::filesystem::path theme_file,
                           std::function<void(bool dark)> set_cursor_variant);
// The start-up theme from `theme_file`; the file is not written.
void apply_stored_theme(MainWindow& window, const std::filesystem::path& theme_file,
                        const std::function<void(bool dark)>& set_cursor_variant);

// The two arrangement handlers that live in the shell: the selection rectangle marks the clip rows it
// covers (only rows whose flag changes are written; the song is not touched), and the fit key zooms onto
// the selected clip's row and back.
void install_timeline_view_handlers(MainWindow& window, const std::shared_ptr<ViewModels>& views);

}  // namespace zorvi

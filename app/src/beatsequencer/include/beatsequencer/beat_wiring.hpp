// The beat sequencer on the main window: its BeatSequencerState filled from the song, the global's
// requests and the window's two sample drops (on a beat row, on the sampler) handled by the beat
// session, and the selected row's sample shown in the sampler texts. Main thread only.
#pragma once

#include "base/dirty_flag.hpp"
#include "beatsequencer/beat_session.hpp"
#include "mainwindow/main_window.hpp"

#include <memory>

namespace zorvi {

struct BeatSetup {
    std::shared_ptr<daw::Project> project;
    std::shared_ptr<DirtyFlag> dirty;
    daw::Engine* engine = nullptr;  // null without an output device; must outlive the window's handlers
    MainTimerFactory make_timer;
    DecodeStore* store = nullptr;  // the application's, where the rows' and the sampler's files decode
};

// The window's side of the session: the window's globals and sampler texts, skipped once it is gone.
std::shared_ptr<BeatView> main_window_beat_view(MainWindow& window);

// Writes the model into the window's BeatSequencerState, in the order the panel expects: pattern lists
// first, then the current pattern's scalars and row lists.
void show_beat_model(QObject& state, const BeatModel& model);

// Installs every handler and shows the song's patterns once. The session is returned for the shell's
// load action (on_sampler_file_chosen).
std::shared_ptr<BeatSession> beat_setup(MainWindow& window, const BeatSetup& setup);

}  // namespace zorvi

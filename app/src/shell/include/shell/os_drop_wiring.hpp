// Files dragged over the main window from other programs (Qt drag and drop of local files): while an
// audio file hovers, the window shows its drag feedback and the file is already decoded into the clip
// cache; when it is dropped, it becomes a beat row's sample, the sampler's sample or a clip on the
// timeline, by where it lands (os_drop). Main thread only.
#pragma once

#include "import/importer.hpp"
#include "mainwindow/main_window.hpp"

#include <functional>

namespace zorvi {

struct OsDropTargets {
    ImportTargets import;         // the timeline's side: song, tiles, clip cache, models
    MainTimerFactory make_timer;  // for each drop's import context
};

// Installs the hook on the main window, replacing any earlier one; it lives as long as the window.
void install_os_drop_hook(MainWindow& window, OsDropTargets targets);

// The handling of the files of one drop at (x, y), logical pixels of the window: routed, logged, handed
// on in the dropped order (clips are placed in it, whichever decodes first), and the drag feedback ended.
// A file that is not audio the program reads is passed over.
void route_os_drop(MainWindow& window, const OsDropTargets& targets, const QStringList& paths, float x, float y);

}  // namespace zorvi

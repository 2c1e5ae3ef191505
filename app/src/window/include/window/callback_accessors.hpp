#pragma once
// The callbacks that the application shell drives from its own code rather than from a view:
// announcing and dropping files that come from other programs, and the handlers it installs on
// window singletons. All of them run on the UI thread.

#include "window/shared_globals.hpp"

#include <QObject>
#include <QString>

#include <functional>
#include <iosfwd>

namespace zorvi {

// The name a file is announced and dropped with: its file name without the extension (daw::file_stem),
// or "Audio" when the path ends in no file name (a root, a folder's "/", ".", "..") or the name is not
// valid text.
QString dropped_file_name(const QString& path);

// Raises `beginDrag` of the main window for a file hovering over it from another program: the
// file's name, its path, two empty texts, the colour #00C853 and false.
void invoke_begin_drag(QObject& main_window, const QString& path);

// Raises `samplerSampleDropped` of the main window with the file's name and path; with no
// handler installed yet nothing happens.
void invoke_sampler_sample_dropped(QObject& main_window, const QString& path);

// Installs the handler of `PianoRollActions.previewNote`: it writes one line,
// "[piano-roll] note preview: " and the pitch, to `out` (the standard output) and plays nothing.
void set_preview_note_handler(const SharedGlobals& globals);
void set_preview_note_handler(const SharedGlobals& globals, std::ostream& out);

// Installs the handler of `BeatSequencerState.setStepCount`. Requests outside
// 1 … BeatSequencerState.maxStepCount never reach it: resizing every row of a pattern to an
// unbounded count would exhaust memory.
void set_step_count_handler(const SharedGlobals& globals, std::function<void(int steps)> handler);

}  // namespace zorvi

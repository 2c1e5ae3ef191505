// The piano roll's wiring in a window: the grid and the notes shown through the window's
// `PianoRollState`, the note edits and the selection raised through its `PianoRollActions`, and the
// clip that opens into it. The main window's piano roll and a floating one edit one shared session, so
// notes drawn in either reach the open clip and both show them; each window keeps its own selection.
// Main thread only.
#pragma once

#include "pianoroll/note_list_model.hpp"
#include "pianoroll/piano_roll_editor.hpp"
#include "playback/republish.hpp"
#include "window/shared_globals.hpp"

#include <QPointer>

#include <memory>
#include <vector>

namespace zorvi {

class PianoRollHub : public std::enable_shared_from_this<PianoRollHub> {
public:
    PianoRollHub(std::shared_ptr<daw::Project> project, std::shared_ptr<ProjectEditing> editing);

    // Held by a shared pointer: the windows' handlers refer to it weakly.
    // Fills the window's `PianoRollState` (grid for pitches 0 … 127 and 64 bars, the session's notes, no
    // selection, 960 ticks per beat) and installs its note, selection, gesture and key-preview handlers.
    // The window's entry is dropped with its engine.
    void attach(const SharedGlobals& globals);

    // Opens the MIDI clip in the session and clears every window's selection (the ids are new); false
    // (nothing changes) for another clip or no clip.
    bool open_clip(std::int32_t clip_id);

    // The body of a project observer: closes the session when its clip goes (and opens it again when it
    // comes back), reloads it when an undo or redo changes the clip's notes, and shows the result in every
    // window. With no clip open the note edits are refused.
    void follow(const daw::ChangeRecord& record, bool reverse);

    const PianoRollSession& session() const { return session_; }

private:
    struct WindowSide {
        QPointer<QQmlEngine> engine;
        QObject* state = nullptr;
        std::unique_ptr<NoteListModel> notes;
    };

    // After every change of the notes: every window shows them, each selection loses the ids that are
    // gone, and the open clip takes them.
    void notes_changed();
    void push_notes();
    void clear_selections();
    void install_handlers(const SharedGlobals& globals);

    std::shared_ptr<daw::Project> project_;
    std::shared_ptr<ProjectEditing> editing_;
    PianoRollSession session_;
    std::vector<WindowSide> windows_;
};

}  // namespace zorvi

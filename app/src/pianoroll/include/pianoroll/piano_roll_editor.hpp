// The piano roll's application side: the note list being edited, the MIDI clip it belongs to, opening a
// clip into it and writing the edited notes back, the note selection of a window and the note edits the
// panel raises. One session serves the main window's piano roll and a floating one alike, so notes
// drawn in either reach the open clip. Main thread only.
#pragma once

#include <daw/core/project.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvi {

struct PianoRollEditor {
    std::vector<daw::Note> notes;
    std::uint64_t next_note_id = 1;  // a new note takes it as its id
};

struct PianoRollSession {
    PianoRollEditor editor;
    std::optional<daw::ClipId> open_clip;  // the MIDI clip the notes belong to; none, no note edits
    // The clip that was open when a change took it out of the song: a later change (a redo, an undo of
    // its delete) that brings it back opens it again. Cleared when another clip opens.
    std::optional<daw::ClipId> left_clip;
    // A press-drag-release under way (a block moved or resized, notes painted, a velocity dragged):
    // its edits show at once but reach the clip as one edit when it ends.
    bool gesture_open = false;
};

// Loads the MIDI clip's notes, numbered 1, 2, 3 … in order. False, with the session untouched, when no
// clip has the id or it is not a MIDI clip. The ids are the session's own, so a selection made before
// names other notes now: whoever shows one clears it.
bool open_piano_roll(PianoRollSession& session, const daw::Project& project, std::int32_t clip_id);

// Writes the editor's notes into the open clip as one undoable edit; true when it did. Nothing is
// written without an open clip, during a gesture, or when the clip holds these very notes already: an
// edit that changed nothing leaves no undo step and keeps the redo list.
bool commit_piano_roll_notes(const PianoRollSession& session, daw::Project& project);

// A gesture begins; one that is still open (its release was lost) is ended first. Ending one commits
// what it changed.
bool begin_note_gesture(PianoRollSession& session, daw::Project& project);
bool end_note_gesture(PianoRollSession& session, daw::Project& project);

enum class SessionChange { None, Closed, Reloaded, Reopened };

// The body of a project observer: when a change record removes the open clip (deleted, glued away, an
// add undone) the session closes with no notes, as if none had been opened, so the roll takes no edit
// that could not reach the song; when a later record brings that clip back it opens again with the
// clip's notes. When a record leaves the open clip with other notes than the editor's (an undo or redo
// of a note edit, a split) they are loaded again. Loaded notes keep their ids, and new ids go on above
// every id the session has given. Reads only the record.
SessionChange follow_open_clip(PianoRollSession& session, const daw::ChangeRecord& record, bool reverse);

// One window's note selection.
struct NoteSelection {
    std::int32_t selected_note = -1;
    std::vector<std::int32_t> selected_notes;
};

void select_note(NoteSelection& selection, std::int32_t note_id);
// Removes the first occurrence, or appends; the selected note becomes the first listed (−1 for none).
void toggle_note_selection(NoteSelection& selection, std::int32_t note_id);
// The list becomes the selection; the selected note stays.
void clear_note_selection(NoteSelection& selection, std::vector<std::int32_t> note_ids);
// Drops the ids no note has (deleted, or gone with an undo), so a later delete or edit of the selection
// never reaches a note that takes such an id again; true when something was dropped.
bool prune_note_selection(NoteSelection& selection, const std::vector<daw::Note>& notes);
// The ids a delete of the selection removes: the list, else the selected note, else none.
std::vector<std::int32_t> ids_to_delete(const NoteSelection& selection);

// The note edits. Each answers whether the notes changed (a set to the current value changes nothing);
// numbers that are not finite are refused.
std::int32_t add_note(PianoRollEditor& editor, std::int32_t pitch, float start, float length, std::int32_t velocity);
bool set_note_start(PianoRollEditor& editor, std::int32_t note_id, float start);
bool set_note_length(PianoRollEditor& editor, std::int32_t note_id, float length);
bool set_note_velocity(PianoRollEditor& editor, std::int32_t note_id, std::int32_t velocity);
bool delete_note(PianoRollEditor& editor, std::int32_t note_id);
bool delete_notes(PianoRollEditor& editor, const std::vector<std::int32_t>& note_ids);
// Snaps to 4 / division beats: the listed notes, or every note when none is listed.
bool quantize_editor_notes(PianoRollEditor& editor, std::int32_t division, const std::vector<std::int32_t>& note_ids);

// The notes whose box meets or touches the marquee (pixels of the note grid: x = beat × px_per_beat, the row of
// `top_pitch` at y 0, one row per semitone downwards).
std::vector<std::int32_t> notes_in_rect(const PianoRollEditor& editor, float left, float top, float right, float bottom,
                                        float px_per_beat, float row_height, std::int32_t top_pitch);

inline constexpr float kShortestNote = 1.0f / 64.0f;  // beats

}  // namespace zorvi

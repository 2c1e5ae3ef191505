/*
 * Keeps a working copy of one MIDI clip's notes and the rules for editing it. open_piano_roll
 * copies the clip into the session's editor, the note functions change that copy, and
 * commit_piano_roll_notes writes it back to the project. Commits are refused while a gesture is
 * open, so begin_note_gesture and end_note_gesture turn a drag's many small changes into one edit.
 * In the other direction, follow_open_clip reads a change record and reloads, closes or reopens
 * the editor to match. Selections hold note ids rather than notes, so prune_note_selection has to
 * run after notes have gone.
 */
#include "pianoroll/piano_roll_editor.hpp"

#include "base/timeline_numbers.hpp"

#include <daw/core/edits.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace zorvi {
namespace {

// The pointer goes straight into editor.notes, so it must not be kept past an add, a delete or a
// reload. Null means no note has the id.
daw::Note* find_note(PianoRollEditor& editor, std::int32_t id)
{
    for (daw::Note& note : editor.notes)
        if (note.id == id) return &note;
    return nullptr;
}

// What a record leaves of the clip `id`: nothing said (untouched), removed, or its copy after the edit.
struct ClipAfter {
    bool removed = false;
    const daw::Clip* clip = nullptr;
};

// Each record kind keeps its clips in first, second and third, and which of them exist afterwards
// depends on the direction. The returned pointer refers into the record, so it is valid only as
// long as the record is.
ClipAfter clip_after(const daw::ChangeRecord& r, bool reverse, daw::ClipId id)
{
    const auto is = [id](const std::optional<daw::Clip>& c) { return c && c->id == id; };
    using K = daw::ChangeKind;
    ClipAfter after;
    const auto present = [&](const std::optional<daw::Clip>& c) {
        if (is(c)) after.clip = &*c;
    };
    const auto gone = [&](const std::optional<daw::Clip>& c) {
        if (is(c)) after.removed = true;
    };
    switch (r.kind) {
    case K::TrackAdded: break;
    case K::ClipAdded: reverse ? gone(r.first) : present(r.first); break;
    case K::ClipRemoved: reverse ? present(r.first) : gone(r.first); break;
    // A split turns first into second and third. Undone, first is back and third no longer exists.
    case K::ClipSplit:
        if (reverse) {
            present(r.first);
            gone(r.third);
        } else {
            present(r.second);
            present(r.third);
        }
        break;
    // Gluing joins first and third into second. A session open on third therefore sees its clip
    // removed, and undoing the glue brings it back.
    case K::ClipsGlued:
        if (reverse) {
            present(r.first);
            present(r.third);
        } else {
            present(r.second);
            gone(r.third);
        }
        break;
    // The other kinds are read as a plain before and after: first is the clip before the edit,
    // second the clip after it.
    default: present(reverse ? r.first : r.second); break;
    }
    return after;
}

// The same music: pitches, places, lengths and velocities in order, whatever the ids.
bool same_notes(const std::vector<daw::Note>& a, const std::vector<daw::Note>& b)
{
    // The form of std::equal that takes both ends gives false for lists of different lengths and
    // reads past neither.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const daw::Note& x, const daw::Note& y) {
        return x.pitch == y.pitch && x.start == y.start && x.length == y.length && x.velocity == y.velocity;
    });
}

// The clip's notes into the editor under the ids they carry (the ones an editor gave them), new ids
// going on above them and above every id given before.
void load_notes(PianoRollEditor& editor, const std::vector<daw::Note>& notes)
{
    editor.notes = notes;
    std::int64_t highest = 0;
    for (const daw::Note& note : editor.notes) highest = std::max<std::int64_t>(highest, note.id);
    // The counter never goes down: with a highest id of 12, a counter at 9 becomes 13 and one at
    // 20 stays 20. An id already given to another note is then not given again.
    editor.next_note_id = std::max(editor.next_note_id, static_cast<std::uint64_t>(highest) + 1);
}

}  // namespace

// Returns false with the session untouched when the id names no clip or the clip isn't MIDI.
// Otherwise the notes are renumbered from 1 in clip order, whatever ids they carried, so ids from
// an earlier opening mean nothing here.
bool open_piano_roll(PianoRollSession& session, const daw::Project& project, std::int32_t clip_id)
{
    // The window passes ids as int: widened with their sign, so −1 names no clip.
    const daw::Clip* clip = daw::find_clip(project, widen_clip_id(clip_id));
    if (!clip || clip->kind != daw::ClipKind::Midi) return false;
    session.open_clip = clip->id;
    // A clip remembered from an earlier removal is dropped; if it comes back later, it must not
    // replace the one just opened.
    session.left_clip.reset();
    session.editor.notes.clear();
    session.editor.next_note_id = 1;
    for (daw::Note note : clip->notes) {
        note.id = static_cast<std::int32_t>(session.editor.next_note_id++);
        session.editor.notes.push_back(note);
    }
    return true;
}

// True only when the project took the notes. Calling it after every edit is fine, since an open
// gesture or unchanged music ends it early.
bool commit_piano_roll_notes(const PianoRollSession& session, daw::Project& project)
{
    if (!session.open_clip || session.gesture_open) return false;
    const daw::Clip* clip = daw::find_clip(project, *session.open_clip);
    // The same music under other ids (the clip's own, before the session numbered them) is no edit.
    if (!clip || same_notes(clip->notes, session.editor.notes)) return false;
    return daw::set_clip_notes(project, *session.open_clip, session.editor.notes);
}

// A gesture still open is ended first, so its edits are committed on their own instead of merging
// into the new one. The result tells whether that commit took place.
bool begin_note_gesture(PianoRollSession& session, daw::Project& project)
{
    const bool committed = end_note_gesture(session, project);
    session.gesture_open = true;
    return committed;
}

bool end_note_gesture(PianoRollSession& session, daw::Project& project)
{
    if (!session.gesture_open) return false;
    // The flag has to fall before the commit, which refuses to run while a gesture is open.
    session.gesture_open = false;
    return commit_piano_roll_notes(session, project);
}

// Works in two states. With a clip open, the record can close or reload it; with none open but one
// remembered in left_clip, the record can only bring that one back. The result tells the caller
// what to refresh.
SessionChange follow_open_clip(PianoRollSession& session, const daw::ChangeRecord& record, bool reverse)
{
    if (!session.open_clip) {
        if (!session.left_clip) return SessionChange::None;
        const ClipAfter back = clip_after(record, reverse, *session.left_clip);
        if (!back.clip || back.clip->kind != daw::ClipKind::Midi) return SessionChange::None;
        session.open_clip = session.left_clip;
        session.left_clip.reset();
        load_notes(session.editor, back.clip->notes);
        return SessionChange::Reopened;
    }
    const ClipAfter after = clip_after(record, reverse, *session.open_clip);
    if (after.removed) {
        // The id is remembered so that a later record that restores the clip, such as the undo of
        // its removal, can reopen it.
        session.left_clip = session.open_clip;
        session.open_clip.reset();
        session.editor.notes.clear();  // the id counter goes on, so a reopened clip's ids stay unique
        return SessionChange::Closed;
    }
    // A record that leaves the clip with the music already in the editor changes nothing here, so
    // the editor keeps its ids and selections on them stay valid.
    if (!after.clip || same_notes(after.clip->notes, session.editor.notes)) return SessionChange::None;
    load_notes(session.editor, after.clip->notes);
    return SessionChange::Reloaded;
}

void select_note(NoteSelection& selection, std::int32_t note_id)
{
    selection.selected_note = note_id;
    selection.selected_notes = {note_id};
}

// Afterwards selected_note is the first id left in the list: toggling 4 in {4, 7} leaves {7} with
// 7 as selected_note, and toggling 7 as well leaves an empty list and −1.
void toggle_note_selection(NoteSelection& selection, std::int32_t note_id)
{
    auto& ids = selection.selected_notes;
    const auto found = std::find(ids.begin(), ids.end(), note_id);
    if (found != ids.end())
        ids.erase(found);
    else
        ids.push_back(note_id);
    selection.selected_note = ids.empty() ? -1 : ids.front();
}

void clear_note_selection(NoteSelection& selection, std::vector<std::int32_t> note_ids)
{
    selection.selected_notes = std::move(note_ids);
}

// Drops ids that no longer have a note and returns whether anything was dropped.
bool prune_note_selection(NoteSelection& selection, const std::vector<daw::Note>& notes)
{
    if (selection.selected_note < 0 && selection.selected_notes.empty()) return false;
    std::unordered_set<std::int32_t> present;
    present.reserve(notes.size());
    for (const daw::Note& n : notes) present.insert(n.id);
    const std::size_t before = selection.selected_notes.size();
    std::erase_if(selection.selected_notes, [&](std::int32_t id) { return !present.contains(id); });
    bool changed = selection.selected_notes.size() != before;
    // selected_note is checked apart from the list and doesn't move on to another id: if note 3 is
    // gone from {3, 5}, the list becomes {5} and selected_note −1.
    if (selection.selected_note >= 0 && !present.contains(selection.selected_note)) {
        selection.selected_note = -1;
        changed = true;
    }
    return changed;
}

// The list wins; selected_note counts only when the list is empty.
std::vector<std::int32_t> ids_to_delete(const NoteSelection& selection)
{
    if (!selection.selected_notes.empty()) return selection.selected_notes;
    if (selection.selected_note >= 0) return {selection.selected_note};
    return {};
}

// Returns the new note's id, or −1 for a start or length that isn't finite, in which case no id is
// used up. Other values are brought into range: pitch 130 becomes 127 and a start of −0.5 becomes
// 0.
std::int32_t add_note(PianoRollEditor& editor, std::int32_t pitch, float start, float length, std::int32_t velocity)
{
    if (!std::isfinite(start) || !std::isfinite(length)) return -1;
    daw::Note note;
    note.id = static_cast<std::int32_t>(editor.next_note_id++);
    note.pitch = std::clamp(pitch, 0, 127);
    note.start = std::max(start, 0.0f);
    note.length = std::max(length, kShortestNote);
    note.velocity = std::clamp(velocity, 0, 127);
    editor.notes.push_back(note);
    return note.id;
}

// Compares after clamping, so dragging a note at 0 further left returns false and causes no
// commit. The length and velocity setters work the same way.
bool set_note_start(PianoRollEditor& editor, std::int32_t note_id, float start)
{
    daw::Note* note = find_note(editor, note_id);
    if (!note || !std::isfinite(start)) return false;
    const float held = std::max(start, 0.0f);
    if (note->start == held) return false;
    note->start = held;
    return true;
}

bool set_note_length(PianoRollEditor& editor, std::int32_t note_id, float length)
{
    daw::Note* note = find_note(editor, note_id);
    if (!note || !std::isfinite(length)) return false;
    const float held = std::max(length, kShortestNote);
    if (note->length == held) return false;
    note->length = held;
    return true;
}

bool set_note_velocity(PianoRollEditor& editor, std::int32_t note_id, std::int32_t velocity)
{
    daw::Note* note = find_note(editor, note_id);
    if (!note) return false;
    const std::int32_t held = std::clamp(velocity, 0, 127);
    if (note->velocity == held) return false;
    note->velocity = held;
    return true;
}

bool delete_note(PianoRollEditor& editor, std::int32_t note_id) { return delete_notes(editor, {note_id}); }

// Unknown ids do no harm: the result comes from the change in size, so it is false when none of
// them matched.
bool delete_notes(PianoRollEditor& editor, const std::vector<std::int32_t>& note_ids)
{
    const std::size_t before = editor.notes.size();
    daw::remove_notes_by_id(editor.notes, note_ids);
    return editor.notes.size() != before;
}

// An empty id list passes false as the flag before it. Comparing with a copy makes the result
// false when the notes already lay on the grid.
bool quantize_editor_notes(PianoRollEditor& editor, std::int32_t division, const std::vector<std::int32_t>& note_ids)
{
    const std::vector<daw::Note> before = editor.notes;
    daw::quantize_notes(editor.notes, division, !note_ids.empty(), note_ids);
    return editor.notes != before;
}

// Works in pixels from the grid's origin, with pitches falling as y grows. With 40 px a beat, 10
// px rows and top_pitch 127, a note of pitch 120 at beat 2 with length 1 covers x 80 to 120 and y
// 70 to 80.
std::vector<std::int32_t> notes_in_rect(const PianoRollEditor& editor, float left, float top, float right, float bottom,
                                        float px_per_beat, float row_height, std::int32_t top_pitch)
{
    // The corners may come in any order, as a rectangle can be dragged up or to the left.
    const float x0 = std::min(left, right), x1 = std::max(left, right);
    const float y0 = std::min(top, bottom), y1 = std::max(top, bottom);
    std::vector<std::int32_t> ids;
    for (const daw::Note& note : editor.notes) {
        const float nx0 = note.start * px_per_beat;
        const float nx1 = (note.start + note.length) * px_per_beat;
        const float ny0 = static_cast<float>(top_pitch - note.pitch) * row_height;
        const float ny1 = ny0 + row_height;
        if (nx0 <= x1 && nx1 >= x0 && ny0 <= y1 && ny1 >= y0) ids.push_back(note.id);  // touching counts
    }
    return ids;
}

}  // namespace zorvi

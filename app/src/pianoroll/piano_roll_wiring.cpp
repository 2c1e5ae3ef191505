/*
 * Connects the shared note editor with each window's QML state. attach fills a window's state,
 * gives it a note model of its own and installs its action handlers. A note edit from any window
 * changes the one session, then notes_changed publishes the notes to all live windows and commits
 * them to the project. Changes made to the project elsewhere arrive through follow and take the
 * same way to the windows. The notes are shared, while each window keeps its own selection in its
 * state object.
 */
#include "pianoroll/piano_roll_wiring.hpp"

#include "window/callback_accessors.hpp"
#include "window/callbacks.hpp"

#include <daw/midi/piano_roll_grid.hpp>

#include <QVariantMap>

namespace zorvi {
namespace {

template <typename T>
QVariantList int_list(const std::vector<T>& values)
{
    QVariantList out;
    for (const T v : values) out.append(static_cast<int>(v));
    return out;
}

// A value that can't be read as a list gives no ids, so an unset property counts as an empty
// selection.
std::vector<std::int32_t> ids_of(const QVariant& list)
{
    std::vector<std::int32_t> ids;
    for (const QVariant& v : list.toList()) ids.push_back(v.toInt());
    return ids;
}

NoteSelection selection_of(const QObject& state)
{
    return {state.property("selectedNote").toInt(), ids_of(state.property("selectedNotes"))};
}

// The list is set first, so whatever reacts to selectedNote changing already finds the matching
// selectedNotes.
void show_selection(QObject& state, const NoteSelection& selection)
{
    state.setProperty("selectedNotes", int_list(selection.selected_notes));
    state.setProperty("selectedNote", selection.selected_note);
}

// The grid is the same in every window: built once.
const daw::PianoRollGrid& grid()
{
    static const daw::PianoRollGrid built = daw::piano_roll_grid_new(0, 127, 64);
    return built;
}

QVariantList grid_lines(const daw::PianoRollGrid& g)
{
    QVariantList lines;
    for (const daw::GridLine& line : g.lines)
        lines.append(QVariantMap{{"bar", line.bar}, {"level", line.level}, {"fraction", line.position}});
    return lines;
}

}  // namespace

PianoRollHub::PianoRollHub(std::shared_ptr<daw::Project> project, std::shared_ptr<ProjectEditing> editing)
    : project_(std::move(project)), editing_(std::move(editing))
{
}

// A window attached late shows the open clip at once, because the session's current notes are
// published into its model before the state gets to see it.
void PianoRollHub::attach(const SharedGlobals& globals)
{
    // Erasing a side also destroys the note model it owns, so this is done only once the engine
    // that used it is gone.
    std::erase_if(windows_, [](const WindowSide& w) { return !w.engine; });
    QObject& state = globals.piano_roll_state();
    const daw::PianoRollGrid& g = grid();
    state.setProperty("lowestNote", g.low_note);
    state.setProperty("highestNote", g.high_note);
    state.setProperty("pitchRows", int_list(g.pitch_rows));
    state.setProperty("keyRows", int_list(g.pitch_rows));
    state.setProperty("bars", int_list(g.bars));
    state.setProperty("stepColumns", int_list(g.step_columns));
    state.setProperty("octaves", int_list(g.octaves));
    state.setProperty("barNumbers", int_list(g.bars));
    state.setProperty("beatLines", grid_lines(g));
    state.setProperty("playheadTick", 0);
    state.setProperty("ticksPerBeat", 960);
    show_selection(state, NoteSelection{});

    WindowSide side{&globals.engine(), &state, std::make_unique<NoteListModel>()};
    side.notes->publish(session_.editor.notes);
    state.setProperty("notes", QVariant::fromValue<QObject*>(side.notes.get()));
    // Moving the side moves the unique_ptr but not the model, so the raw pointer already given to
    // the state stays valid, also when windows_ grows.
    windows_.push_back(std::move(side));
    install_handlers(globals);
    set_preview_note_handler(globals);
}

bool PianoRollHub::open_clip(std::int32_t clip_id)
{
    if (!open_piano_roll(session_, *project_, clip_id)) return false;
    // Pruning alone wouldn't do: every opening numbers its notes from 1, so an old selection of
    // note 3 would land on the third note of the new clip.
    clear_selections();
    push_notes();
    return true;
}

// Called with a record and its direction; when the session reports None the windows aren't
// touched.
void PianoRollHub::follow(const daw::ChangeRecord& record, bool reverse)
{
    switch (follow_open_clip(session_, record, reverse)) {
    case SessionChange::None: return;
    case SessionChange::Closed: clear_selections(); break;
    case SessionChange::Reloaded:
    // The selections stay here, and push_notes then drops the ids the loaded notes no longer have.
    case SessionChange::Reopened: break;
    }
    push_notes();
}

void PianoRollHub::clear_selections()
{
    for (WindowSide& w : windows_)
        if (w.engine) show_selection(*w.state, NoteSelection{});
}

// Publishes first and prunes each window's selection after it, so the calls that remove notes
// needn't look after the other windows. The state is written only when an id was dropped, which
// spares needless property changes.
void PianoRollHub::push_notes()
{
    for (WindowSide& w : windows_) {
        if (!w.engine) continue;
        w.notes->publish(session_.editor.notes);
        NoteSelection selection = selection_of(*w.state);
        if (prune_note_selection(selection, session_.editor.notes)) show_selection(*w.state, selection);
    }
}

// During a gesture the commit is refused, but the push still happens, so all windows follow the
// drag while the project waits for its end.
void PianoRollHub::notes_changed()
{
    push_notes();
    EditingScope scope(*editing_);
    commit_piano_roll_notes(session_, *project_);
}

void PianoRollHub::install_handlers(const SharedGlobals& globals)
{
    QObject& actions = globals.piano_roll_actions();
    const QPointer<QObject> state = &globals.piano_roll_state();
    // The handlers hold the hub and the state weakly: they keep neither alive and do nothing once
    // one they need is gone. weak_from_this works only if a shared_ptr already owns the hub, so
    // attach can't be called from its constructor.
    const std::weak_ptr<PianoRollHub> weak = weak_from_this();
    // A note edit on the shared editor; after a change every window shows it and the clip takes it.
    // With no clip open (none yet, or it left the song) the roll takes no edit: it would reach no clip.
    const auto note_edit = [weak](auto edit) {
        // The edit's return value decides: false means nothing changed, so neither the windows nor
        // the project are touched.
        return [weak, edit](const QVariantList& a) {
            const auto hub = weak.lock();
            if (hub && hub->session_.open_clip && edit(hub->session_.editor, a)) hub->notes_changed();
        };
    };
    // A change of this window's selection.
    const auto selection_edit = [state](auto edit) {
        return [state, edit](const QVariantList& a) {
            if (!state) return;
            NoteSelection selection = selection_of(*state);
            edit(selection, a);
            show_selection(*state, selection);
        };
    };
    // A missing argument reads as 0, since value() returns an empty QVariant past the end of the
    // list.
    const auto i = [](const QVariantList& a, int n) { return a.value(n).toInt(); };
    const auto f = [](const QVariantList& a, int n) { return a.value(n).toFloat(); };

    set_callback_handler(actions, "addNote", note_edit([=](PianoRollEditor& e, const QVariantList& a) {
                             return add_note(e, i(a, 0), f(a, 1), f(a, 2), i(a, 3)) >= 0;
                         }));
    set_callback_handler(actions, "setNoteStart", note_edit([=](PianoRollEditor& e, const QVariantList& a) {
                             return set_note_start(e, i(a, 0), f(a, 1));
                         }));
    set_callback_handler(actions, "setNoteLength", note_edit([=](PianoRollEditor& e, const QVariantList& a) {
                             return set_note_length(e, i(a, 0), f(a, 1));
                         }));
    set_callback_handler(actions, "setNoteVelocity", note_edit([=](PianoRollEditor& e, const QVariantList& a) {
                             return set_note_velocity(e, i(a, 0), i(a, 1));
                         }));
    set_callback_handler(actions, "deleteNote",
                         note_edit([=](PianoRollEditor& e, const QVariantList& a) { return delete_note(e, i(a, 0)); }));
    set_callback_handler(actions, "deleteSelectedNotes", note_edit([state](PianoRollEditor& e, const QVariantList&) {
                             if (!state) return false;
                             // The ids are copied before the selection is cleared. Only this
                             // window is cleared here; the others lose the deleted ids when
                             // push_notes prunes them.
                             const std::vector<std::int32_t> ids = ids_to_delete(selection_of(*state));
                             if (ids.empty()) return false;
                             show_selection(*state, NoteSelection{});
                             return delete_notes(e, ids);
                         }));
    // A press-drag-release: its edits reach the clip as one edit, when it ends.
    const auto gesture = [weak](bool begin) {
        // Beginning or ending a gesture changes no notes, so nothing is pushed; at most a commit
        // is made.
        return [weak, begin](const QVariantList&) {
            const auto hub = weak.lock();
            if (!hub) return;
            EditingScope scope(*hub->editing_);
            begin ? begin_note_gesture(hub->session_, *hub->project_) : end_note_gesture(hub->session_, *hub->project_);
        };
    };
    set_callback_handler(actions, "beginNoteGesture", gesture(true));
    set_callback_handler(actions, "endNoteGesture", gesture(false));
    // Passes only the selectedNotes list, so a note named by selectedNote alone doesn't narrow the
    // quantizing.
    set_callback_handler(actions, "quantizeNotes", note_edit([=](PianoRollEditor& e, const QVariantList& a) {
                             return state && quantize_editor_notes(e, i(a, 0), selection_of(*state).selected_notes);
                         }));
    // Reads the shared notes but replaces only this window's selection, so it needs no commit. The
    // arguments are left, top, right, bottom, pixels per beat, row height and top pitch; the first
    // note hit becomes selectedNote.
    set_callback_handler(actions, "selectNotesInRect", [=](const QVariantList& a) {
        const auto hub = weak.lock();
        if (!hub || !state) return;
        NoteSelection selection;
        selection.selected_notes =
            notes_in_rect(hub->session_.editor, f(a, 0), f(a, 1), f(a, 2), f(a, 3), f(a, 4), f(a, 5), i(a, 6));
        selection.selected_note = selection.selected_notes.empty() ? -1 : selection.selected_notes.front();
        show_selection(*state, selection);
    });
    set_callback_handler(actions, "selectNote",
                         selection_edit([=](NoteSelection& s, const QVariantList& a) { select_note(s, i(a, 0)); }));
    set_callback_handler(actions, "toggleNoteSelection", selection_edit([=](NoteSelection& s, const QVariantList& a) {
                             toggle_note_selection(s, i(a, 0));
                         }));
    // Raised with the ids that become the selection, or with none to clear it.
    set_callback_handler(actions, "clearNoteSelection", selection_edit([](NoteSelection& s, const QVariantList& a) {
                             clear_note_selection(s, a.isEmpty() ? std::vector<std::int32_t>{} : ids_of(a.value(0)));
                         }));
}

}  // namespace zorvi

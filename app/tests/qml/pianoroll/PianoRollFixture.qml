import QtQuick
import Zorvi

// What the application gives a piano roll, for the tests: the grid of keys 0 … 127 over 64 bars and a
// note list that answers the note edits as the application's model does, each note's row updated in
// place by id; the edits and gestures are counted.
QtObject {
    id: fixture

    property ListModel notes: ListModel {}
    property var calls: []
    property int nextId: 1

    function range(n) { return Array.from({ length: n }, (_, i) => i) }

    function setUp(noteList) {
        PianoRollState.lowestNote = 0
        PianoRollState.highestNote = 127
        PianoRollState.keyRows = range(128)
        PianoRollState.bars = range(64)
        PianoRollState.barNumbers = range(64)
        PianoRollState.stepColumns = range(1024)
        PianoRollState.octaves = range(11).reverse()
        PianoRollState.selectedNote = -1
        PianoRollState.selectedNotes = []
        notes.clear()
        nextId = 1
        for (const n of noteList || []) {
            notes.append({ id: nextId, pitch: n.pitch, start: n.start, length: n.length, velocity: n.velocity === undefined ? 100 : n.velocity })
            ++nextId
        }
        PianoRollState.notes = notes
        calls = []
    }
    function rowOf(id) {
        for (let r = 0; r < notes.count; ++r)
            if (notes.get(r).id === id) return r
        return -1
    }
    function note(id) { return notes.get(rowOf(id)) }
    function record(name, args) { calls.push([name].concat(args)) }
    function named(name) { return calls.filter(c => c[0] === name) }

    property Connections answers: Connections {
        target: PianoRollActions
        function onAddNote(pitch, start, length, velocity) {
            fixture.record("addNote", [pitch, start, length, velocity])
            fixture.notes.append({ id: fixture.nextId++, pitch: pitch, start: start, length: length, velocity: velocity })
        }
        function onSetNoteStart(id, start) {
            fixture.record("setNoteStart", [id, start])
            if (fixture.rowOf(id) >= 0) fixture.notes.setProperty(fixture.rowOf(id), "start", start)
        }
        function onSetNoteLength(id, length) {
            fixture.record("setNoteLength", [id, length])
            if (fixture.rowOf(id) >= 0) fixture.notes.setProperty(fixture.rowOf(id), "length", length)
        }
        function onSetNoteVelocity(id, velocity) {
            fixture.record("setNoteVelocity", [id, velocity])
            if (fixture.rowOf(id) >= 0) fixture.notes.setProperty(fixture.rowOf(id), "velocity", Math.max(0, Math.min(127, velocity)))
        }
        function onSelectNote(id) {
            fixture.record("selectNote", [id])
            PianoRollState.selectedNote = id
            PianoRollState.selectedNotes = [id]
        }
        function onToggleNoteSelection(id) { fixture.record("toggleNoteSelection", [id]) }
        function onDeleteNote(id) { fixture.record("deleteNote", [id]) }
        function onDeleteSelectedNotes() { fixture.record("deleteSelectedNotes", []) }
        function onSelectNotesInRect(x1, y1, x2, y2, bw, rh, top) { fixture.record("selectNotesInRect", [x1, y1, x2, y2, bw, rh, top]) }
        function onQuantizeNotes(division) { fixture.record("quantizeNotes", [division]) }
        function onPreviewNote(pitch) { fixture.record("previewNote", [pitch]) }
        function onBeginNoteGesture() { fixture.record("beginNoteGesture", []) }
        function onEndNoteGesture() { fixture.record("endNoteGesture", []) }
    }
}

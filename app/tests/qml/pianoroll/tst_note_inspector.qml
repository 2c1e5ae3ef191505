import QtQuick
import QtTest
import Zorvi
import Zorvi.pianoroll

// The note inspector in the panel: hidden and taking no width without a selection, 240 px with one
// note or several; the hint, the summary and the one note's editor with its texts, its read-only
// fields, its velocity bar and its delete button.
Item {
    id: root
    width: 1000
    height: 700

    PianoRollFixture { id: fixture }
    PianoRollPanel { id: panel; width: 1000; height: 700 }

    TestCase {
        name: "NoteInspector"
        when: windowShown

        property Item inspector: findChild(panel, "inspector")

        function init() {
            fixture.setUp([{ pitch: 60, start: 4.5, length: 0.0625, velocity: 100 }, { pitch: 127, start: 7.25, length: 1, velocity: 64 }])
        }
        function editor() { return findChild(inspector, "startBlock") ? findChild(inspector, "startBlock").parent : null }
        function select(note, notes) {
            PianoRollState.selectedNote = note
            PianoRollState.selectedNotes = notes
        }

        function test_widths_follow_the_selection() {
            const cases = [
                { note: -1, notes: [], width: 0 },
                { note: 1, notes: [1], width: 240 },
                { note: -1, notes: [1], width: 0 },        // a list of one without a selected note
                { note: -1, notes: [1, 2], width: 240 },
                { note: 7, notes: [], width: 240 },        // selected, even if no note has the id
            ]
            for (const c of cases) {
                select(c.note, c.notes)
                compare(inspector.width, c.width, JSON.stringify(c))
                compare(inspector.visible, c.width > 0, JSON.stringify(c))
                compare(findChild(panel, "noteGrid").width, 1000 - 58 - c.width, JSON.stringify(c))
                compare(findChild(panel, "velocityRow").width, 1000 - 58 - c.width)
            }
        }

        function test_one_note_shows_its_editor_with_read_only_texts() {
            select(1, [1])
            const e = editor()
            verify(e !== null)
            compare(findChild(e, "keyName").text, "C4")
            compare(findChild(e, "midiLine").text, "MIDI 60")
            compare(findChild(e, "keyRowLine").text, "Tecla 68 / 128")
            const start = findChild(findChild(e, "startBlock"), "input")
            const length = findChild(findChild(e, "lengthBlock"), "input")
            compare([start.text, length.text], ["2.1.8", "0.062"])
            verify(start.readOnly && length.readOnly)
            mouseClick(start)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Return)
            compare(start.text, "2.1.8", "typing changes nothing")
            compare(fixture.calls.filter(c => c[0] !== "selectNote").length, 0)

            fixture.notes.setProperty(0, "start", 3)
            compare(start.text, "1.4.0", "the field follows the note")
            select(2, [2])
            compare(findChild(editor(), "keyName").text, "G9")
        }

        function test_editor_velocity_bar_and_delete() {
            select(1, [1])
            const track = findChild(editor(), "track")
            compare(track.width, 216)
            mousePress(track, 108, 13)
            compare(fixture.note(1).velocity, 64, "63.5 rounds up")
            mouseMove(track, 400, 13, -1, Qt.LeftButton)
            compare(fixture.note(1).velocity, 127)
            mouseRelease(track, 400, 13)
            compare(findChild(editor(), "value").text, "127")
            // Its fill in the velocity's band, as the lane's bar of it.
            for (const velocity of [0, 63, 64, 95, 96, 127]) {
                fixture.notes.setProperty(0, "velocity", velocity)
                verify(Qt.colorEqual(findChild(editor(), "fill").color, PianoRollRules.velocityColour(Theme.greenAlt, velocity)),
                       String(velocity))
            }
            mouseClick(findChild(editor(), "deleteNote"))
            compare(fixture.named("deleteNote"), [["deleteNote", 1]])
        }

        function test_several_notes_show_the_summary() {
            select(-1, [1, 2])
            const view = findChild(inspector, "multiNoteView").item
            compare(findChild(view, "count").text, "2")
            compare(findChild(view, "deleteSelected").text, "Excluir 2 notas")
            verify(editor() === null || !editor().visible)
            PianoRollState.selectedNotes = [1, 2, 3]
            compare(findChild(view, "deleteSelected").text, "Excluir 3 notas")
            mouseClick(findChild(view, "deleteSelected"))
            compare(fixture.named("deleteSelectedNotes").length, 1)
            select(-1, [])
            verify(findChild(inspector, "hint").item !== null)
        }
    }
}

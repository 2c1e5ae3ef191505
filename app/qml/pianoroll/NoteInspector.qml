import QtQuick
import "Models.js" as Models
import Zorvi.pianoroll

// The note properties column: a hint while nothing is selected, a summary with a delete button while
// several notes are, and the selected note's editor while one is.
Rectangle {
    id: inspector

    readonly property int selectedNote: PianoRollState.selectedNote
    readonly property bool multiSelected: Models.count(PianoRollState.selectedNotes) >= 2

    width: 240
    clip: true
    color: Theme.inset
    border.width: 1
    border.color: Theme.surface

    Rectangle {
        width: inspector.width
        height: 30
        color: Theme.border
        Rectangle { width: 4; height: 30; color: Theme.accent }
        Text {
            x: 14
            width: inspector.width - 20
            height: 30
            text: "PROPRIEDADES DA NOTA"
            font.pixelSize: 10
            font.weight: 800
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle { y: 29; width: inspector.width; height: 1; color: Theme.surface }
    }
    Loader {
        objectName: "hint"
        active: !inspector.multiSelected && inspector.selectedNote < 0
        width: inspector.width          // and so the hint's
        sourceComponent: NoNoteHint {}
    }
    Loader {
        objectName: "multiNoteView"
        active: inspector.multiSelected
        width: inspector.width          // and so the summary's
        sourceComponent: MultiNoteView {
            count: Models.count(PianoRollState.selectedNotes)
        }
    }
    // The editor is made for the selected note's row alone; the row follows its note by id, so a velocity
    // drag in the editor lives on while the notes are republished.
    Repeater {
        objectName: "editorRows"
        model: PinnedNote {
            notes: PianoRollState.notes
            pinnedNote: inspector.multiSelected ? -1 : inspector.selectedNote
        }
        NoteEditor {
            required property var model
            // Made in the inspector, its parent.
            x: 12
            y: 42
            width: parent.width - 24
            height: parent.height - 42 - 12     // the column ends 12 px above the inspector's bottom
            noteId: model.id
            pitch: model.pitch
            start: model.start
            length: model.length
            velocity: model.velocity
        }
    }
}

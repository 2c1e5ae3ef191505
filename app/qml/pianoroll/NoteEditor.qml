import QtQuick
import Zorvi.pianoroll

// The selected note's editor: its key, MIDI number and row, its start and length (shown, read-only),
// its velocity as a bar to drag, and a button that deletes it.
Item {
    id: editor

    property int noteId: -1
    property int pitch: 60
    property real start: 0
    property real length: 1
    property int velocity: 100
    property bool dragging: false
    readonly property real labelHeight: Math.ceil(startLabel.implicitLabelHeight)
    // What the height leaves over the five blocks and four gaps goes to the start and length blocks.
    readonly property real slack: Math.max(0, height - (56 + 44 + 26 + 4 * 14 + 2 * (labelHeight + 30)))
    readonly property real fieldBlockHeight: labelHeight + 30 + slack / 2

    Rectangle {
        objectName: "header"
        width: editor.width
        height: 56
        radius: 6
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
        Text {
            objectName: "keyName"
            x: 14
            width: 90
            height: 56
            text: PianoRollRules.keyName(editor.pitch)
            font.pixelSize: 24
            font.weight: 800
            color: Theme.accent
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "midiLine"
            x: 104
            width: editor.width - 118
            height: 18
            text: "MIDI " + editor.pitch
            font.pixelSize: 9
            font.weight: 600
            color: Theme.textMuted
            verticalAlignment: Text.AlignBottom
        }
        Text {
            objectName: "keyRowLine"
            x: 104
            y: 18
            width: editor.width - 118
            height: 22
            text: "Tecla " + (PianoRollState.highestNote - editor.pitch + 1) + " / "
                + (PianoRollState.highestNote - PianoRollState.lowestNote + 1)
            font.pixelSize: 9
            font.weight: 600
            color: Theme.text
        }
    }
    NoteField {
        id: startLabel
        objectName: "startBlock"
        y: 70
        width: editor.width
        height: editor.fieldBlockHeight
        label: "Início (compasso.beat.sub)"
        value: PianoRollRules.startText(editor.start)
    }
    NoteField {
        objectName: "lengthBlock"
        y: 70 + editor.fieldBlockHeight + 14
        width: editor.width
        height: editor.fieldBlockHeight
        label: "Duração (beats)"
        value: PianoRollRules.lengthText(editor.length)
    }
    NoteVelocityBar {
        objectName: "velocityBlock"
        y: 70 + 2 * (editor.fieldBlockHeight + 14)
        width: editor.width
        velocity: editor.velocity
    }
    DialogButton {
        objectName: "deleteNote"
        x: editor.width - width
        y: 70 + 2 * (editor.fieldBlockHeight + 14) + 44 + 14
        width: implicitWidth
        height: 26
        text: "Excluir"
        onClicked: PianoRollActions.deleteNote(PianoRollState.selectedNote)
    }
}

import QtQuick
import Zorvi.pianoroll

// The note editor's velocity: caption, value and a bar to press and drag along, which sets the
// selected note's velocity on the press and on every move until the release.
Item {
    id: block

    property int velocity: 100
    property bool dragging: false

    height: 44

    Text {
        text: "Velocidade (0–127)"
        height: 14
        font.pixelSize: 9
        font.weight: 700
        color: Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "value"
        x: block.width - width
        height: 14
        text: String(block.velocity)
        font.pixelSize: 10
        font.weight: 800
        color: Theme.accent
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "track"
        y: 18
        width: block.width
        height: 26
        radius: 3
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
        Rectangle {
            objectName: "fill"
            x: 2
            y: 2
            width: (block.width - 4) * block.velocity / 127
            height: 22
            radius: 2
            color: PianoRollRules.velocityColour(Theme.greenAlt, block.velocity)
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.SizeHorCursor
            function apply(mouse) {
                PianoRollActions.setNoteVelocity(PianoRollState.selectedNote, PianoRollRules.velocityAt(mouse.x, width))
            }
            onPressed: (mouse) => {
                block.dragging = true
                PianoRollActions.beginNoteGesture()
                apply(mouse)
            }
            onPositionChanged: (mouse) => { if (block.dragging) apply(mouse) }
            onReleased: {
                block.dragging = false
                PianoRollActions.endNoteGesture()
            }
        }
    }
}

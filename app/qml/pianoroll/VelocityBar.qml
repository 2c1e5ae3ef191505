import QtQuick

// One note's bar in the velocity lane, standing on the baseline. The selected note's bar is in the
// accent colour; the others in three bands of velocity.
Rectangle {
    id: bar

    required property Item lane
    property int noteId: -1
    property real start: 0
    property real length: 1
    property int velocity: 100
    property bool dragging: false
    readonly property bool selected: noteId === PianoRollState.selectedNote

    x: start * lane.beatWidth
    y: 20 + lane.barAreaHeight - height
    width: Math.max(length * lane.beatWidth, 3)
    height: Math.max(velocity / 127 * lane.barAreaHeight, 2)
    color: selected ? Theme.accent
        : velocity >= 96 ? Qt.hsva(Theme.greenAlt.hsvHue, Theme.greenAlt.hsvSaturation, Math.min(1, Theme.greenAlt.hsvValue * 1.1), 1)
        : velocity >= 64 ? Theme.greenAlt
        : Qt.hsva(Theme.greenAlt.hsvHue, Theme.greenAlt.hsvSaturation, Theme.greenAlt.hsvValue / 1.25, 1)

    Rectangle {
        width: bar.width
        height: 2
        color: bar.selected ? Theme.text : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.55)
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: bar.selected ? 1 : 0
        border.color: Theme.text
    }
    MouseArea {
        y: -4
        width: bar.width
        height: bar.height + 4
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.SizeVerCursor
        function apply(mouse) {
            const y = mapToItem(bar.lane, mouse.x, mouse.y).y
            bar.lane.velocityEdited(bar.noteId, bar.lane.velocityAtY(y))
        }
        onPressed: (mouse) => {
            bar.dragging = true
            PianoRollActions.beginNoteGesture()
            PianoRollActions.selectNote(bar.noteId)
            apply(mouse)
        }
        onPositionChanged: (mouse) => { if (bar.dragging) apply(mouse) }
        onReleased: {
            bar.dragging = false
            PianoRollActions.endNoteGesture()
        }
        onCanceled: {
            if (bar.dragging) PianoRollActions.endNoteGesture()
            bar.dragging = false
        }
    }
}

import QtQuick
import Zorvi

// One note on the grid, as opaque as it is loud. A press selects it (Control toggles it instead, the
// right button deletes it); dragging the body moves it and dragging its right edge resizes it, in
// quarter beats from where they were at the press. The drag is measured in the grid's content, so it
// goes on unchanged while the block moves with each republished note.
Item {
    id: block

    required property Item panel
    property int noteId: -1
    property int pitch: 60
    property real start: 0
    property real length: 1
    property int velocity: 100
    readonly property bool selected: noteId === PianoRollState.selectedNote
    readonly property bool resizeHover: touch.containsMouse && touch.mouseX >= width - 6
    property bool dragging: false
    property bool resizing: false
    property real pressX: 0            // pointer x in the grid content at the press
    property real dragOriginStart: 0
    property real dragOriginLength: 1

    signal zoomRequested(real factor)
    signal scrollRequested(real dx, real dy)

    x: start * panel.beatWidth
    y: (PianoRollState.highestNote - pitch) * panel.rowHeight
    width: Math.max(length * panel.beatWidth, 6)
    height: panel.rowHeight
    opacity: 0.65 + 0.35 * velocity / 127

    Rectangle {
        objectName: "body"
        anchors.fill: parent
        radius: 2
        border.width: 1
        border.color: block.selected ? Theme.text : Qt.darker(Theme.green, 1.25)
        color: Qt.lighter(Theme.green, block.selected ? 1.25 : 1.05)
    }
    Text {
        objectName: "label"
        visible: block.width - 8 >= 22
        x: 4
        width: block.width - 8
        height: block.height
        text: String(block.pitch)
        font.pixelSize: 8
        font.weight: 700
        color: "#1A1A1A"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: block.resizeHover ? Qt.SizeHorCursor : Qt.PointingHandCursor

        function contentX(mouse) {
            return mapToItem(block.parent, mouse.x, mouse.y).x
        }
        onPressed: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                PianoRollActions.deleteNote(block.noteId)
                return
            }
            if (mouse.modifiers & Qt.ControlModifier) {
                PianoRollActions.toggleNoteSelection(block.noteId)
                return
            }
            block.pressX = contentX(mouse)
            if (block.resizeHover) {
                block.resizing = true
                block.dragOriginLength = block.length
            } else {
                block.dragging = true
                block.dragOriginStart = block.start
            }
            PianoRollActions.beginNoteGesture()
            PianoRollActions.selectNote(block.noteId)
        }
        onPositionChanged: (mouse) => {
            const dx = contentX(mouse) - block.pressX
            if (block.resizing)
                PianoRollActions.setNoteLength(block.noteId, PianoRollRules.draggedLength(dx, block.panel.beatWidth, block.dragOriginLength))
            else if (block.dragging)
                PianoRollActions.setNoteStart(block.noteId, PianoRollRules.draggedStart(dx, block.panel.beatWidth, block.dragOriginStart))
        }
        onReleased: {
            const wasDragging = block.dragging || block.resizing
            block.dragging = false
            block.resizing = false
            if (wasDragging)
                PianoRollActions.endNoteGesture()
        }
        onWheel: (wheel) => {
            const d = block.panel.wheelDelta(wheel)
            if (wheel.modifiers & Qt.ControlModifier) {
                // The request carries the factor in single precision.
                const factor = PianoRollRules.zoomFactor(d.y)
                if (factor !== 1)
                    block.zoomRequested(Math.fround(factor))
            } else if (wheel.modifiers & Qt.ShiftModifier) {
                block.scrollRequested(PianoRollRules.wheelStep(d.x), 0)
            } else {
                block.scrollRequested(0, PianoRollRules.wheelStep(d.y))
            }
            wheel.accepted = true
        }
    }
}

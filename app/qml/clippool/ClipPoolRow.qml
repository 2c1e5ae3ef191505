import QtQuick
import Zorvi.clippool

// One row of the clip pool (PoolLayout.rowHeight high), for a clip or a beat pattern: a rounded card with a coloured strip
// at its left, the title and the info line ("Pos x  ·  Len y", or "Len y" without a position).
//
// A left press and a release of any button without moving more than 6 px along either axis is a
// click. Moving further starts a drag: `dragStarted` with the row's texts, colour and MIDI flag, then
// `dragMoved` (window coordinates) on that move and every later one; the release then raises only
// `dragEnded`. While dragged the row fades to 35 %.
Item {
    id: row

    property string title: ""
    property string position: ""
    property string length: ""
    property color stripColor: Theme.accent
    property bool isMidi: false
    property real outlineWidth: 1

    property bool pointerDown: false
    property bool moved: false
    property bool dragging: false
    property real pressX: 0
    property real pressY: 0

    readonly property string infoText: ClipPoolText.info(position, length)

    signal clicked()
    signal dragStarted(string name, string position, string length, color strip, bool midi)
    signal dragMoved(real x, real y)
    signal dragEnded()

    function reset() {
        pointerDown = false
        moved = false
        dragging = false
    }

    height: PoolLayout.rowHeight
    opacity: dragging ? 0.35 : 1.0
    Behavior on opacity { NumberAnimation { duration: 120 } }

    Rectangle {
        objectName: "card"
        width: row.width
        height: row.height
        radius: 4
        color: Theme.background
        border.width: row.outlineWidth
        border.color: Theme.surface
    }

    Rectangle {
        objectName: "strip"
        width: 4
        height: row.height * 0.9
        y: (row.height - height) / 2
        radius: 8
        color: row.stripColor
    }

    // The title over the info line, centred together; the pair stands straight in the row (a frame
    // around them would be one more node the renderer walks at every frame).
    readonly property real textsHeight: titleText.height + 2 + infoLine.height

    Text {
        id: titleText
        objectName: "title"
        x: 12
        y: (row.height - row.textsHeight) / 2
        width: Math.max(row.width - 18, 0)
        height: Math.ceil(implicitHeight)
        text: row.title
        font.pixelSize: 11
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: infoLine
        objectName: "info"
        x: 12
        y: titleText.y + titleText.height + 2
        width: Math.max(row.width - 18, 0)
        height: Math.ceil(implicitHeight)
        visible: row.position !== "" || row.length !== ""
        text: row.infoText
        font.pixelSize: 9
        color: Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        objectName: "pointerArea"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        cursorShape: Qt.OpenHandCursor
        // In a scrolling list the press stays the row's: the move that passes 6 px drags the clip out.
        preventStealing: true
        onPressed: (mouse) => {
            if (mouse.button !== Qt.LeftButton)
                return
            row.pointerDown = true
            row.moved = false
            row.pressX = mouse.x
            row.pressY = mouse.y
        }
        onPositionChanged: (mouse) => {
            if (!row.pointerDown)
                return
            if (!row.dragging && (Math.abs(mouse.x - row.pressX) > 6 || Math.abs(mouse.y - row.pressY) > 6)) {
                row.moved = true
                row.dragging = true
                row.dragStarted(row.title, row.position, row.length, row.stripColor, row.isMidi)
            }
            if (row.dragging) {
                const p = mapToItem(null, mouse.x, mouse.y)
                row.dragMoved(p.x, p.y)
            }
        }
        onReleased: {
            if (!row.pointerDown)
                return
            row.pointerDown = false
            if (!row.moved)
                row.clicked()
            if (row.dragging) {
                row.dragging = false
                row.dragEnded()
            }
        }
    }
}

import QtQuick
import QtQuick.Shapes

// The floating window's resize grip, in its bottom-right corner: two short diagonal strokes, and a
// pointer area that reports a drag of any button as window positions. It moves nothing itself: the
// application sizes the window from what it reports. A mixer only grows in height, which its cursor
// shows.
Item {
    id: grip

    property bool heightOnly: false

    signal dragStarted()
    signal dragged(real x, real y)      // the pointer in the window's logical coordinates
    signal dragEnded()

    width: 16
    height: 16

    Shape {
        objectName: "gripMark"
        x: 3
        y: 3
        width: 10
        height: 10
        ShapePath {
            strokeWidth: 1
            strokeColor: Theme.textMuted
            fillColor: "transparent"
            startX: 0; startY: 10
            PathLine { x: 10; y: 0 }
            PathMove { x: 0; y: 5 }
            PathLine { x: 5; y: 0 }
        }
    }

    MouseArea {
        objectName: "gripArea"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        cursorShape: grip.heightOnly ? Qt.SizeVerCursor : Qt.SizeFDiagCursor
        // Moves are reported only while a button is held, also outside the grip.
        onPressed: grip.dragStarted()
        onPositionChanged: (mouse) => {
            const p = mapToItem(null, mouse.x, mouse.y)
            grip.dragged(p.x, p.y)
        }
        onReleased: grip.dragEnded()
    }
}

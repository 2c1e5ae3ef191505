import QtQuick

// A drag handle between two regions: a bar `thickness` across, whose touch area reaches 3 px further
// on both sides across it. It shows the value its owner binds and keeps none of its own: a left press
// starts a drag, and every move while it lasts asks (`moved`) for the value at the press plus (`growth`
// +1) or minus (`growth` −1) the pointer's travel along the drag axis, held within `minimum` … `maximum`
// (`minimum` wins when the two cross); the owner stores it, and the value comes back through its binding.
// The pointer is measured in window coordinates, so the bar moving under it while the owner resizes does
// not disturb the drag.
Rectangle {
    id: splitter

    property bool vertical: true        // a vertical bar, dragged along x; else a horizontal one, along y
    property int growth: 1              // +1: the value grows with x or y; −1: it shrinks
    property real value: vertical ? 300 : 215
    property real minimum: vertical ? 160 : 80
    property real maximum: vertical ? 700 : 600
    property real thickness: 5
    readonly property alias dragging: area.dragging
    readonly property alias pressPosition: area.pressPosition
    readonly property alias pressValue: area.pressValue

    signal moved(real value)

    MouseArea {
        id: area
        objectName: "splitterArea"

        property bool dragging: false
        property real pressPosition: 0
        property real pressValue: 0

        x: splitter.vertical ? -3 : 0
        y: splitter.vertical ? 0 : -3
        width: splitter.vertical ? splitter.thickness + 6 : splitter.width
        height: splitter.vertical ? splitter.height : splitter.thickness + 6
        cursorShape: splitter.vertical ? Qt.SplitHCursor : Qt.SplitVCursor

        function along(mouse: var): real {
            const p = mapToItem(null, mouse.x, mouse.y)
            return splitter.vertical ? p.x : p.y
        }

        onPressed: (mouse) => {
            dragging = true
            pressPosition = along(mouse)
            pressValue = splitter.value
        }
        onPositionChanged: (mouse) => {
            if (!dragging)
                return
            const wanted = pressValue + splitter.growth * (along(mouse) - pressPosition)
            splitter.moved(Math.max(splitter.minimum, Math.min(splitter.maximum, wanted)))
        }
        onReleased: dragging = false
        // A drag the system takes away ends here, or later moves would go on resizing.
        onCanceled: dragging = false
    }
}

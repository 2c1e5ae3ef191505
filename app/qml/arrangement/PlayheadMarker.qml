import QtQuick

// The playhead over the whole canvas: a 2 px crimson line from 7 px below the top, and a disc at its
// head. `markerX` is the line's centre in canvas coordinates.
Item {
    property real markerX: 0

    Rectangle {
        objectName: "line"
        x: parent.markerX - 1
        y: 7
        width: 2
        height: parent.height
        color: "#DC143C"
    }

    Rectangle {
        objectName: "head"
        x: parent.markerX - 6
        y: 1
        width: 12
        height: 12
        radius: 6
        color: "#DC143C"
    }
}

import QtQuick

// The playhead over the whole canvas: a 2 px line from 7 px below the top, as tall as the canvas
// (the canvas cuts off the rest), and a 12 px disc centred on it near the top. `x0` is the playhead's
// x in canvas coordinates.
Item {
    id: layer

    property real x0: 0

    Rectangle {
        objectName: "line"
        x: layer.x0 - 1
        y: 7
        width: 2
        height: layer.height
        color: Theme.danger
    }
    Rectangle {
        objectName: "head"
        x: layer.x0 - 6
        y: 1
        width: 12
        height: 12
        radius: 6
        color: Theme.danger
    }
}

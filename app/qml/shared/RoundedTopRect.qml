import QtQuick

// A rectangle with rounded top corners and square bottom ones. Qt 6.4 has no per-corner radius:
// a rounded rectangle taller by the radius is cut off at the bottom by clipping, and the bottom
// edge of the border, cut off with it, is drawn on its own.
Item {
    id: shape

    property real radius: 0
    property color color: "transparent"
    property real borderWidth: 0
    property color borderColor: "transparent"

    clip: true

    Rectangle {
        width: shape.width
        height: shape.height + shape.radius
        radius: shape.radius
        color: shape.color
        border.width: shape.borderWidth
        border.color: shape.borderColor
    }

    Rectangle {
        visible: shape.borderWidth > 0
        y: shape.height - shape.borderWidth
        width: shape.width
        height: shape.borderWidth
        color: shape.borderColor
    }
}

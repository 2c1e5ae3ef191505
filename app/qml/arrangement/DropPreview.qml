import QtQuick

// Where an item dragged inside the window would land: a translucent accent block one row high
// with a solid accent line along its left edge.
Rectangle {
    property real rowHeight: 64

    height: rowHeight
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.accent.a * 0.15)

    Rectangle {
        objectName: "edge"
        width: 2
        height: parent.height
        color: Theme.accent
    }
}

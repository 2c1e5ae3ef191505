import QtQuick

// The line between groups of the clip context menu.
Rectangle {
    width: 146
    height: 1
    color: Theme.surface
}

import QtQuick

// What the dock shows of a panel that is out in a floating window: its header alone (whose pop-out
// button shows it detached and brings it back), and under it an empty page that takes every press and
// wheel, so that one panel is never drawn, nor edited, in two places at once.
Rectangle {
    id: cover

    property Item panel: null     // the docked panel, null until first shown
    property bool detached: false
    property real headerHeight: 0

    visible: panel !== null && panel.visible && detached
    x: panel ? panel.x : 0
    y: panel ? panel.y + headerHeight : 0
    width: panel ? panel.width : 0
    height: panel ? Math.max(panel.height - headerHeight, 0) : 0
    color: Theme.background

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }
}

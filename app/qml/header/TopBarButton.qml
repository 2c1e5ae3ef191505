import QtQuick

// The small push button of the top bar, without its content: a rounded box that follows its pointer.
// `IconButton` shows a tinted picture in it, `TextButton` a short label, the window's dots nothing. The
// instance decides what a click does and, through `active` and the colours, how the result looks; the
// button keeps no state but its pointer's. The look is chosen pressed first, then active, then hovered:
// a held active button shows its idle background.
Item {
    id: button

    property bool active: false
    property color background: Theme.border
    property color activeBackground: Theme.accent
    property real radius: 2
    // 4 held with the left button, 3 active, 2 hovered, 0 idle.
    readonly property int buttonState: touch.pressed ? 4 : active ? 3 : touch.containsMouse ? 2 : 0
    readonly property color faceColor: buttonState === 3 ? activeBackground : buttonState === 2 ? Theme.border : background

    signal clicked()

    width: 18
    height: 18

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: button.radius
        color: button.faceColor
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        z: 1
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

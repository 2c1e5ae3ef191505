import QtQuick

// The close button of the floating window's title bar: at rest only its cross shows (its fill is the
// bar's), hovering lights it, and a press tints the cross. A click, released over the button, raises
// `clicked`; released elsewhere, nothing.
Rectangle {
    id: button

    // 0 at rest, 2 hovered, 4 pressed.
    readonly property int buttonState: area.pressed ? 4 : area.containsMouse ? 2 : 0

    signal clicked()

    width: 22
    height: 20
    radius: 4
    color: buttonState === 2 ? Theme.border : Theme.inset

    CloseIcon {
        objectName: "closeIcon"
        x: 5
        y: 4
        width: 12
        height: 12
        tint: button.buttonState === 4 ? Theme.accentLight : Theme.textMuted
    }

    MouseArea {
        id: area
        objectName: "closeArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

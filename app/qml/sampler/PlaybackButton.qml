import QtQuick

// The playback options' square button: a 15 px icon on a rounded frame, tinted by its state (4 pressed,
// 3 active, 2 hovered, 0 idle); 29 px wide with an icon, 34 without.
Item {
    id: button

    property string icon: ""
    property bool active: false
    property color accent: Theme.accent
    readonly property int buttonState: touch.pressed ? 4 : active ? 3 : touch.containsMouse ? 2 : 0
    // `text` at 85 % of its opacity (alpha 217 of 255).
    readonly property color idleTint: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 217 / 255)

    signal clicked()

    width: icon !== "" ? 29 : 34
    height: 26

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: 4
        border.width: 1
        color: button.buttonState === 3 ? button.accent : button.buttonState === 2 ? Theme.border : Theme.inset
        border.color: button.buttonState === 3 ? button.accent : Theme.surface
    }

    TintedIcon {
        objectName: "icon"
        visible: button.icon !== ""
        x: (button.width - 15) / 2
        y: 5.5
        width: 15
        height: 15
        name: button.icon
        tint: button.buttonState === 3 || (button.buttonState === 4 && button.active) ? Theme.textOnAccent
            : button.buttonState === 4 ? Theme.accentLight : button.idleTint
        Accessible.role: Accessible.Graphic
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

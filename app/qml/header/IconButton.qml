import QtQuick

// The small push button of the top bar: a rounded box with a tinted 16 × 16 picture or a short label.
// The instance decides what a click does and, through `active` and the colours, how the result looks;
// the button keeps no state but its pointer's. The look is chosen pressed first, then active, then
// hovered: a held active button shows its idle background.
Item {
    id: button

    property string icon: ""          // a drawing's name (icons/<name>.svg); "" shows no picture
    property string text: ""
    property bool active: false
    property color background: Theme.border
    property color activeBackground: Theme.accent
    property color iconColor: Theme.text
    property color activeIconColor: Theme.textOnAccent
    property color pressedIconColor: Theme.accentLight
    property color textColor: Theme.text
    property real radius: 2
    property real letterSpacing: 0
    // 4 held with the left button, 3 active, 2 hovered, 0 idle.
    readonly property int buttonState: touch.pressed ? 4 : active ? 3 : touch.containsMouse ? 2 : 0
    readonly property color faceColor: buttonState === 3 ? activeBackground : buttonState === 2 ? Theme.border : background
    readonly property color tint: buttonState === 4 ? pressedIconColor : buttonState === 3 ? activeIconColor : iconColor
    readonly property color labelColor: buttonState === 3 ? Theme.textOnAccent : buttonState === 2 ? Theme.accent : textColor

    signal clicked()

    width: 18
    height: 18

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: button.radius
        color: button.faceColor
    }

    TintedIcon {
        objectName: "picture"
        x: 1
        y: 1
        width: 16
        height: 16
        visible: button.icon !== ""
        name: button.icon
        tint: button.tint
    }

    Text {
        objectName: "label"
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        visible: button.text !== ""
        text: button.text
        font.pixelSize: 11
        font.letterSpacing: button.letterSpacing
        color: button.labelColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

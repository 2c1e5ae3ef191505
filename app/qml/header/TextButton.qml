import QtQuick

// A top-bar button showing a short label, centred, in the theme's text colour; the accent while hovered
// and the text-on-accent colour while active.
TopBarButton {
    id: button

    property string text: ""
    property real letterSpacing: 0
    readonly property color labelColor: buttonState === 3 ? Theme.textOnAccent : buttonState === 2 ? Theme.accent : Theme.text

    Text {
        objectName: "label"
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        text: button.text
        font.pixelSize: 11
        font.letterSpacing: button.letterSpacing
        color: button.labelColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

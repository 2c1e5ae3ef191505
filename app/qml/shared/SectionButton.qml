import QtQuick

// A small caption button: a channel strip's mute, solo, record arm and add-insert "+", and the sampler's
// filter and LFO switches and choices. It shows a flag it is handed and reports clicks; it never changes
// the flag itself. The look is chosen pressed first (the idle colours), then on, then hovered.
Rectangle {
    id: button

    property string caption: ""
    property bool selected: false
    property color selectedColor: Theme.accent
    property color selectedCaptionColor: Theme.textOnAccent
    // 4 pressed, 3 on, 2 hovered, 0 idle.
    readonly property int buttonState: touch.pressed ? 4 : selected ? 3 : touch.containsMouse ? 2 : 0

    signal clicked()

    width: 27
    height: 18
    radius: 4
    border.width: 1
    color: buttonState === 3 ? selectedColor : buttonState === 2 ? Theme.border : Theme.inset
    border.color: buttonState === 3 ? selectedColor : Theme.surface

    Text {
        id: label
        objectName: "caption"
        // Its own text's size, rounded up to whole pixels, centred in the button.
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        text: button.caption
        font.pixelSize: 11
        font.letterSpacing: 0
        color: button.buttonState === 3 ? button.selectedCaptionColor : button.buttonState === 2 ? Theme.accent : Theme.textMuted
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

import QtQuick

// One of the track list's two header buttons (20 × 20): a tinted 16 px icon on a square that shows
// only while the pointer is over it. Held down, the square goes again and the icon brightens; the
// click comes on release over the button, which is its own pointer area.
MouseArea {
    id: button

    property string icon: ""
    // 4 pressed, 2 hovered, 0 idle (the list never makes 1, dimmed, or 3, active).
    readonly property int buttonState: pressed ? 4 : containsMouse ? 2 : 0

    width: 20
    height: 20
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: 2
        visible: button.buttonState === 2
        color: button.buttonState === 2 ? Theme.background : "transparent"
    }
    TintedIcon {
        objectName: "icon"
        x: 2
        y: 2
        width: 16
        height: 16
        name: button.icon
        tint: button.buttonState === 4 ? Theme.accentLight : Theme.text
    }
}

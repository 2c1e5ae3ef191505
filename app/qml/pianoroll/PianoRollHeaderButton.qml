import QtQuick

// The piano roll's small state button: a rounded tile with a tinted icon, a label or both. The owner
// sizes it, binds `checked` (a click never changes it) and answers `clicked`.
Item {
    id: button

    property string icon: ""
    property real iconSize: 12
    property real borderWidth: 0
    property string text: ""
    property bool checked: false
    // 4 pressed, 3 checked, 2 hovered, 0 normal; a checked button never shows the hovered look.
    readonly property int visualState: touch.pressed ? 4 : checked ? 3 : touch.containsMouse ? 2 : 0

    signal clicked()

    Rectangle {
        objectName: "tile"
        anchors.fill: parent
        radius: 4
        border.width: button.borderWidth
        border.color: button.visualState === 3 ? Theme.accent : Theme.surface
        color: button.visualState === 3 ? Theme.accent : button.visualState === 2 ? Theme.border : Theme.inset
    }
    TintedIcon {
        objectName: "icon"
        visible: button.icon !== ""
        x: (button.width - button.iconSize) / 2
        y: (button.height - button.iconSize) / 2
        width: button.iconSize
        height: button.iconSize
        name: button.icon
        tint: button.visualState === 3 || (button.visualState === 4 && button.checked) ? Theme.textOnAccent
            : button.visualState === 4 ? Theme.accentLight : Theme.textMuted
    }
    Text {
        objectName: "label"
        visible: button.text !== ""
        text: button.text
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        font.pixelSize: 11
        font.letterSpacing: 0
        color: button.visualState === 3 ? Theme.textOnAccent : button.visualState === 2 ? Theme.accent : Theme.textMuted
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

import QtQuick

// The buttons of the piano roll's inspector and scale assistant: a bordered tile with a centred label
// or a tinted icon, its look by `look` (0 normal, 2 hovered, 3 primary, 4 pressed). By default it is
// hovered under the pointer and normal while held; a primary button says so with `primary`.
Item {
    id: button

    property string text: ""
    property string icon: ""
    property real radius: 4
    property real borderWidth: 1
    property bool primary: false
    readonly property bool hovered: touch.containsMouse
    readonly property bool pressed: touch.pressed
    readonly property int look: pressed ? 4 : primary ? 3 : hovered ? 2 : 0

    signal clicked()

    implicitWidth: Math.max(Math.ceil(label.implicitWidth) + 14, 20)
    implicitHeight: 26

    Rectangle {
        objectName: "tile"
        anchors.fill: parent
        radius: button.radius
        border.width: button.borderWidth
        border.color: button.look === 3 ? Theme.accent : Theme.surface
        color: button.look === 3 ? Theme.accent : button.look === 2 ? Theme.border : Theme.inset
    }
    TintedIcon {
        visible: button.icon !== ""
        x: 5
        y: 5
        width: 14
        height: 14
        name: button.icon
        tint: button.pressed ? Theme.accentLight : Theme.text
    }
    Text {
        id: label
        objectName: "label"
        visible: button.text !== ""
        text: button.text
        x: (button.width - width) / 2
        y: (button.height - height) / 2
        font.pixelSize: 11
        font.letterSpacing: 0
        color: button.look === 3 ? Theme.textOnAccent : button.look === 2 ? Theme.accent : Theme.textMuted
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

import QtQuick

// The header's 18 px round buttons (pattern menu, close): a bordered disc with a 14 px icon that
// brightens while pressed; the close button also lightens its disc under the pointer.
Rectangle {
    id: button

    property string icon: ""
    property color restColor: Theme.background
    property color hoverColor: restColor
    property color iconColor: Theme.textMuted
    readonly property bool pressed: area.pressed
    readonly property bool hovered: area.containsMouse

    signal clicked()

    width: 18
    height: 18
    radius: 12
    color: hovered && !pressed ? hoverColor : restColor
    border.width: 1
    border.color: Theme.surface

    TintedIcon {
        x: 2
        y: 2
        width: 14
        height: 14
        name: button.icon
        tint: button.pressed ? Theme.accentLight : button.iconColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

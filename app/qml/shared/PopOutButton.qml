import QtQuick

// A panel header's pop-out button (22 × 20; the mixer's and the sampler's): the arrow icon on a rounded
// square. Active (the panel is out in a floating window) it is filled with the accent and turned half
// round; pressed shows the idle fill with a brighter arrow.
Item {
    id: button

    property string icon: "popout"
    property bool active: false
    // 4 pressed, 3 active, 2 hovered, 0 idle.
    readonly property int visualState: touch.pressed ? 4 : active ? 3 : touch.containsMouse ? 2 : 0

    signal clicked()

    implicitWidth: icon !== "" ? 26 : 34
    width: 22
    height: 20

    Item {
        anchors.fill: parent
        rotation: button.active ? 180 : 0
        transformOrigin: Item.Center

        Rectangle {
            objectName: "face"
            anchors.fill: parent
            radius: 4
            color: button.visualState === 3 ? Theme.accent : button.visualState === 2 ? Theme.border : Theme.inset
        }
        TintedIcon {
            objectName: "icon"
            x: 5
            y: 4
            width: 12
            height: 12
            visible: button.icon !== ""
            name: button.icon
            tint: button.visualState === 3 || (button.visualState === 4 && button.active) ? Theme.textOnAccent
                : button.visualState === 4 ? Theme.accentLight : Theme.textMuted
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

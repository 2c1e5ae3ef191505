import QtQuick

// A 28 × 28 navigation button of the file table's toolbar. Its touch area is always enabled: a
// button that cannot act is drawn at 0.45, lights up for nobody and raises nothing, but it keeps
// tracking the pointer, so it lights up at once when it becomes able to act under a resting pointer.
Item {
    id: button

    property string iconName: ""
    property color tint: Theme.textMuted
    property bool canAct: true

    signal activated()

    width: 28
    height: 28
    opacity: canAct ? 1 : 0.45

    Rectangle {
        objectName: "buttonFace"
        anchors.fill: parent
        radius: 3
        color: touch.containsMouse && button.canAct ? Theme.border : "transparent"

        TintedIcon {
            x: 6
            y: 6
            width: 16
            height: 16
            name: button.iconName
            tint: button.tint
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: button.canAct ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (button.canAct)
                    button.activated()
            }
        }
    }
}

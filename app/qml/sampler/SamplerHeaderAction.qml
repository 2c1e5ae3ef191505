import QtQuick

// LOAD or CLEAR in the sampler header: a small framed caption that raises `clicked` while it accepts
// clicks, drawn at 40 % while it does not. Pressing has no look of its own.
Item {
    id: action

    property alias text: label.text
    property bool actionEnabled: true
    // 1 disabled, 2 hovered, 0 idle.
    readonly property int actionState: !actionEnabled ? 1 : touch.containsMouse ? 2 : 0
    readonly property alias label: label

    signal clicked()

    height: 14
    // A disabled action is drawn faded and is marked disabled, as nothing to be read.
    enabled: actionEnabled
    opacity: actionState === 1 ? 0.4 : 1

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: 2
        border.width: 1
        color: action.actionState === 2 ? Theme.border : Theme.background
        border.color: action.actionState === 2 ? Theme.border : Theme.surface
    }

    Text {
        id: label
        x: (action.width - width) / 2
        height: 14
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 8
        font.weight: 600
        font.letterSpacing: 0.4
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: action.actionEnabled
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }
}

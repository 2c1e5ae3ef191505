import QtQuick

// One segment of the mode selector: tinted teal with a bar under it while chosen, filled while hovered.
Item {
    id: segment

    property alias text: label.text
    property bool chosen: false
    readonly property int labelWidth: Math.ceil(label.implicitWidth)
    readonly property color teal: "#4FC3A1"

    signal clicked()

    height: 16

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 1
        color: segment.chosen ? "#4FC3A138" : touch.containsMouse ? Theme.border : "transparent"
    }
    Text {
        id: label
        objectName: "label"
        x: (segment.width - implicitWidth) / 2
        y: (16 - implicitHeight) / 2
        font.pixelSize: 8
        font.weight: segment.chosen ? 700 : 500
        font.letterSpacing: 0.3
        color: segment.chosen ? segment.teal : Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 166 / 255)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        objectName: "selectionBar"
        visible: segment.chosen
        y: 15
        width: segment.width
        height: 1
        color: segment.teal
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: segment.clicked()
    }
}

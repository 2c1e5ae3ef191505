import QtQuick

// LOOP or REV: a small text toggle that shows `on` by colour (the sampler's teal) and reports clicks;
// it never flips `on` itself.
Item {
    id: toggle

    property alias text: label.text
    property bool on: false
    readonly property bool hovered: touch.containsMouse
    readonly property color teal: "#4FC3A1"
    // Preferred and minimum width: the label's plus 8, no maximum, stretch 0.
    readonly property var sizeHint: ({ min: Math.ceil(label.implicitWidth) + 8, preferred: Math.ceil(label.implicitWidth) + 8 })

    signal clicked()

    height: 14

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: 2
        border.width: 1
        color: toggle.on ? (toggle.hovered ? "#4FC3A142" : "#4FC3A12E") : toggle.hovered ? Theme.border : Theme.background
        border.color: toggle.on ? (toggle.hovered ? "#67FED1" : toggle.teal) : toggle.hovered ? Theme.border : Theme.surface
    }

    Text {
        id: label
        x: (toggle.width - width) / 2
        height: 14
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 8
        font.weight: 600
        font.letterSpacing: 0.4
        color: toggle.on ? toggle.teal : Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 166 / 255)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: toggle.clicked()
    }
}

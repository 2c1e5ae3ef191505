import QtQuick

// The framed box of a sampler section: raised fill, a 9 px title at the top left and a rule under it.
// It takes the pointer over its whole area, so a control of a section drawn beneath it gets no clicks
// where the box covers it; the section's own controls lie above and keep theirs.
Rectangle {
    id: box

    property string title: ""

    color: Theme.border
    border.width: 1
    border.color: Theme.surface
    radius: 3

    MouseArea {
        objectName: "cover"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Text {
        objectName: "title"
        x: 8
        y: 5
        width: box.width - 16
        height: 18
        text: box.title
        font.pixelSize: 9
        font.weight: 600
        verticalAlignment: Text.AlignVCenter
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        x: 8
        y: 27
        width: box.width - 16
        height: 1
        color: Theme.surface
    }
}

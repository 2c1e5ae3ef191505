import QtQuick

// A 156 × 24 line of the sequencer's pop-ups: its text 8 px in, a highlight fill when `highlighted`,
// and, when `clickable`, a click that reports.
Rectangle {
    id: entry

    property string text: ""
    property color textColor: Theme.text
    property bool highlighted: false
    property bool clickable: true

    signal clicked()

    x: 2
    width: 156
    height: 24
    radius: 3
    color: highlighted ? Theme.accent : "#00000000"

    Text {
        x: 8
        width: 156
        height: 24
        text: entry.text
        font.pixelSize: 9
        font.weight: Font.Bold
        color: entry.textColor
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        anchors.fill: parent
        enabled: entry.clickable
        onClicked: entry.clicked()
    }
}

import QtQuick

// A beat row's "M" or "S": 22 × 24, lit in the accent colour while `lit`; a click reports.
Rectangle {
    id: button

    property string label: "M"
    property bool lit: false

    signal clicked()

    width: 22
    height: 24
    radius: 4
    color: lit ? Theme.accent : Theme.background
    border.width: 1
    border.color: lit ? Theme.accent : Theme.surface

    Text {
        anchors.fill: parent
        text: button.label
        font.pixelSize: 9
        font.weight: Font.Bold
        color: button.lit ? Theme.text : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}

import QtQuick
import Zorvi.markup

// One row of the step-count chooser: the count, on the accent fill while it is the chosen one.
Rectangle {
    id: option

    property int value: 16
    property bool chosen: false

    signal clicked()

    x: 2
    width: 58
    height: 24
    radius: 3
    color: chosen ? Theme.accent : "#00000000"

    Text {
        anchors.fill: parent
        text: NumberText.whole(option.value)
        font.pixelSize: 9
        font.weight: Font.Bold
        color: option.chosen ? Theme.text : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        anchors.fill: parent
        onClicked: option.clicked()
    }
}

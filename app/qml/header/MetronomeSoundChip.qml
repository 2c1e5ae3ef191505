import QtQuick

// One click sound of the metronome pop-up; the selected one is drawn in the accent colour.
Rectangle {
    id: chip

    required property int index
    required property string name
    property int selectedSound: 0

    signal chosen(int index)

    width: 36
    height: 24
    radius: 3
    color: index === selectedSound ? Theme.accent : Theme.inset

    Text {
        objectName: "chipLabel"
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        x: (36 - width) / 2
        y: (24 - height) / 2
        text: chip.name
        font.pixelSize: 7
        color: chip.index === chip.selectedSound ? Theme.background : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.chosen(chip.index)
    }
}

import QtQuick

// A filter chip of the media and plug-in browsers: 23 px high, its 8 px label centred at its natural
// size (a wider label runs past both sides), highlighted while its value is the browser's filter.
// No hover or pressed look.
Rectangle {
    id: chip

    property string text: ""
    property bool chosen: false
    property color chosenLabelColor: Theme.accent

    signal clicked()

    height: 23
    radius: 3
    color: chosen ? Theme.border : "transparent"

    Text {
        objectName: "chipLabel"
        x: (chip.width - width) / 2
        y: (23 - height) / 2
        text: chip.text
        font.pixelSize: 8
        color: chip.chosen ? chip.chosenLabelColor : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.clicked()
    }
}

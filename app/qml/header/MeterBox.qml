import QtQuick
import Zorvi.markup

// The time signature: beats per bar over 4; it only displays.
Rectangle {
    property int beatsPerBar: 4

    width: 36
    height: 18
    radius: 2
    color: Theme.border

    Text {
        objectName: "meterText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: NumberText.whole(parent.beatsPerBar) + "/4"
        font.pixelSize: 12
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

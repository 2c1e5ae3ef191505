import QtQuick
import Zorvi.header

// The playhead position as bar, beat and tick ("01:01:00"), in the transport bar; it only displays.
Rectangle {
    id: readout

    property string text: "01:01:00"

    width: 96
    height: 18
    radius: 2
    color: Theme.border

    // Drawn from glyphs laid out once: the text changes at every frame while the song plays.
    RunningText {
        objectName: "positionText"
        anchors.fill: parent
        text: readout.text
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.themeIndex === 6 ? Theme.text : Theme.accent
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

import QtQuick
import Zorvi.mixer

// The dB field above a strip's fader. Only Return does anything: the text, read as decibels in the
// user's number format (a point works too), becomes a fader position by the volume law and is
// reported; text that is no number, or no finite one, reports nothing. Either way the field lets go of
// the keyboard focus (`focusReleased`: the window hands it to its shortcuts, so Space plays again) and
// keeps what was typed: nothing else ever writes it.
Rectangle {
    id: box

    readonly property alias text: entry.text

    signal entered(real position)
    signal focusReleased()

    width: 42
    height: 18
    radius: 3
    color: Theme.border

    TextInput {
        id: entry
        objectName: "volumeEntry"
        anchors.fill: parent
        text: "0.0"
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: text
        onAccepted: {
            const position = VolumeLaw.entryPosition(text)
            entry.focus = false
            if (position === position)   // not NaN
                box.entered(position)
            box.focusReleased()
        }
    }
}

import QtQuick
import Zorvi.mixer

// The dB field above a strip's fader. Only Return does anything: the text, read as decibels in the
// user's number format (a point works too), becomes a fader position by the volume law and is
// reported; text that is no number, or no finite one, reports nothing. Either way the field lets go of
// the keyboard focus (`focusReleased`: the window hands it to its shortcuts, so Space plays again).
// Whenever it does not have the keyboard it shows the channel's level, so that it never tells another
// level than the readout (nor than the same channel's field in another mixer).
Rectangle {
    id: box

    readonly property alias text: entry.text
    property string levelText: "0.0"    // the channel's level in dB, without the unit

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
        text: box.levelText
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: text
        // A typed text stays while the user edits; the level comes back as soon as the field lets go.
        onActiveFocusChanged: if (!activeFocus) text = Qt.binding(() => box.levelText)
        onAccepted: {
            const position = VolumeLaw.entryPosition(text)
            entry.focus = false
            if (position === position)   // not NaN
                box.entered(position)
            box.focusReleased()
        }
    }
}

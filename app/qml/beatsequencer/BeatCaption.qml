import QtQuick

// A 9 px bold caption of the sequencer ("HUM", "PAN", …), centred on the 34 px header's middle
// line unless its place gives it a box of its own.
Text {
    y: (34 - height) / 2
    font.pixelSize: 9
    font.weight: Font.Bold
    color: Theme.textMuted
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

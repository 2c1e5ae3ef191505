pragma ComponentBehavior: Bound
import QtQuick

// The column of piano keys beside the note grid: one octave block per entry of
// `PianoRollState.octaves`, each key level with the grid row of its pitch for every row height and
// scroll position. A click on a key raises `keyClicked` with its pitch.
Rectangle {
    id: keyboard

    property real blackKeyWidth: 38
    property real rowHeight: 20
    property real keyboardWidth: 58
    property real scrollY: 0

    signal keyClicked(int pitch)

    width: keyboardWidth
    color: Theme.background

    Item {
        x: (keyboard.width - keyboard.keyboardWidth) / 2
        width: keyboard.keyboardWidth
        height: keyboard.height
        clip: true

        Repeater {
            model: PianoRollState.octaves
            OctaveKeys {
                required property int modelData
                octave: modelData
                width: keyboard.keyboardWidth
                y: Math.fround((PianoRollState.highestNote - 12 * modelData - 11) * keyboard.rowHeight - keyboard.scrollY)
                rowHeight: keyboard.rowHeight
                blackKeyWidth: keyboard.blackKeyWidth
                highestNote: PianoRollState.highestNote
                onKeyClicked: (pitch) => keyboard.keyClicked(pitch)
            }
        }
    }
}

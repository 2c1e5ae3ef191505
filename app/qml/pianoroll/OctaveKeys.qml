pragma ComponentBehavior: Bound
import QtQuick

// One octave of the keyboard, twelve rows high with its top semitone first: seven white keys (the C
// labelled with its octave name, pitch 60 being C4), five black keys, the separators, the outlines
// and the right edge. Keys above `highestNote` are hidden.
Rectangle {
    id: octaveBlock

    property int octave: 4
    property int highestNote: 127
    property real rowHeight: 20
    property real blackKeyWidth: 38

    signal keyClicked(int pitch)

    readonly property var whiteSemitones: [0, 2, 4, 5, 7, 9, 11]
    readonly property var blackSemitones: [1, 3, 6, 8, 10]

    width: 58
    height: 12 * rowHeight
    color: Theme.background

    Repeater {
        model: octaveBlock.whiteSemitones
        PianoKey {
            required property int modelData
            visible: octaveBlock.highestNote >= note
            y: (11 - modelData) * octaveBlock.rowHeight
            width: octaveBlock.width
            height: octaveBlock.rowHeight
            color: "#F5F5F5"
            note: 12 * octaveBlock.octave + modelData
            label: modelData === 0 ? "C" + (octaveBlock.octave - 1) : ""
            onClicked: octaveBlock.keyClicked(note)
        }
    }
    Repeater {
        model: octaveBlock.blackSemitones
        PianoKey {
            required property int modelData
            visible: octaveBlock.highestNote >= note
            y: (11 - modelData) * octaveBlock.rowHeight
            width: octaveBlock.blackKeyWidth
            height: octaveBlock.rowHeight
            color: "#333333"
            isBlack: true
            note: 12 * octaveBlock.octave + modelData
            onClicked: octaveBlock.keyClicked(note)
        }
    }
    Repeater {
        model: octaveBlock.whiteSemitones
        Rectangle {
            required property int modelData
            visible: octaveBlock.highestNote >= 12 * octaveBlock.octave + modelData
            y: (12 - modelData) * octaveBlock.rowHeight - 1
            width: octaveBlock.width
            height: 1
            color: Theme.surface
        }
    }
    Repeater {
        model: octaveBlock.blackSemitones
        Rectangle {
            required property int modelData
            visible: octaveBlock.highestNote >= 12 * octaveBlock.octave + modelData
            y: (11 - modelData) * octaveBlock.rowHeight
            width: octaveBlock.blackKeyWidth
            height: octaveBlock.rowHeight
            color: "transparent"
            border.width: 1
            border.color: Theme.surface
        }
    }
    Rectangle {
        x: octaveBlock.width - 1
        width: 1
        height: octaveBlock.height
        color: Theme.surface
    }
}

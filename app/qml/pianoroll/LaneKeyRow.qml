import QtQuick
import Zorvi.pianoroll

// One key row of the note lanes: black-key rows darker, a top line (stronger every twelfth row from
// the top), and while highlighting is on, the rows of the scale's keys tinted with the accent. A tint,
// not a dimmed row: the lanes under a dimmed row are nearly its own colour, so a dimmed white-key row
// looked unchanged and a dimmed black-key one came out lighter, like a white key.
Item {
    id: row

    property int pitch: 0
    property real keyHeight: 20
    property bool highlightScale: false
    property string scaleTonic: "C"
    property string scaleName: ""
    property bool paper: false
    readonly property int pitchClass: ((pitch % 12) + 12) % 12
    readonly property bool blackKey: pitchClass === 1 || pitchClass === 3 || pitchClass === 6 || pitchClass === 8
                                     || pitchClass === 10
    readonly property int rowFromTop: (((PianoRollState.highestNote - pitch) % 12) + 12) % 12

    y: (PianoRollState.highestNote - pitch) * keyHeight
    height: keyHeight
    readonly property bool marked: highlightScale && PianoRollRules.inScale(scaleTonic, scaleName, pitch)
    readonly property color keyColor: blackKey ? Theme.inset : Theme.background

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: row.marked ? Qt.tint(row.keyColor, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25))
                          : row.keyColor
    }
    Rectangle {
        objectName: "topLine"
        width: row.width
        height: 1
        color: row.paper ? Theme.background : row.rowFromTop === 0 ? Theme.surface : Theme.gridLine
    }
}

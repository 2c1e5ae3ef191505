import QtQuick
import Zorvi.pianoroll

// One key row of the note lanes: black-key rows darker, a top line (stronger every twelfth row from
// the top), the whole row dimmed when highlighting is on and the key is outside the scale.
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
    opacity: highlightScale && !PianoRollRules.inScale(scaleTonic, scaleName, pitch) ? 0.42 : 1.0

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: row.blackKey ? Theme.inset : Theme.background
    }
    Rectangle {
        objectName: "topLine"
        width: row.width
        height: 1
        color: row.paper ? Theme.background : row.rowFromTop === 0 ? Theme.surface : Theme.gridLine
    }
}

import QtQuick
import Zorvi

// One key row of the note lanes: black-key rows darker, a top line (stronger every twelfth row from
// the top), the whole row dimmed when highlighting is on and the key is outside the scale.
Item {
    id: row

    required property Item lanes
    property int pitch: 0
    readonly property int pitchClass: ((pitch % 12) + 12) % 12
    readonly property int rowFromTop: (((PianoRollState.highestNote - pitch) % 12) + 12) % 12

    y: (PianoRollState.highestNote - pitch) * lanes.keyHeight
    width: lanes.width
    height: lanes.keyHeight
    opacity: lanes.highlightScale && !PianoRollRules.inScale(lanes.scaleTonic, lanes.scaleName, pitch) ? 0.42 : 1.0

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: [1, 3, 6, 8, 10].indexOf(row.pitchClass) >= 0 ? Theme.inset : Theme.background
    }
    Rectangle {
        objectName: "topLine"
        width: row.width
        height: 1
        color: row.lanes.paper ? Theme.background : row.rowFromTop === 0 ? Theme.surface : Theme.gridLine
    }
}

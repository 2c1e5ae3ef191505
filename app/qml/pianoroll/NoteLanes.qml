pragma ComponentBehavior: Bound
import QtQuick
import "Models.js" as Models
import Zorvi.pianoroll

// The note grid's background: one row per key shaded like the keyboard, a line on every row top (the
// octave lines stronger), one line per sixteenth step (beats and bars stronger), and while scale
// highlighting is on, the rows of the scale's keys tinted.
Rectangle {
    id: noteLanes

    property real beatWidth: 80
    property real keyHeight: 20
    property bool highlightScale: false
    property string scaleName: "Maior (Jônio)"
    property string scaleTonic: "C"
    readonly property bool paper: Theme.themeIndex === 6

    function inScale(pitch: int): bool {
        return PianoRollRules.inScale(scaleTonic, scaleName, pitch)
    }

    width: Models.count(PianoRollState.barNumbers) * 4 * beatWidth
    height: Models.count(PianoRollState.keyRows) * keyHeight
    color: Theme.background

    Repeater {
        objectName: "keyRows"
        model: PianoRollState.keyRows
        LaneKeyRow {
            required property int modelData
            pitch: modelData
            width: noteLanes.width
            keyHeight: noteLanes.keyHeight
            highlightScale: noteLanes.highlightScale
            scaleTonic: noteLanes.scaleTonic
            scaleName: noteLanes.scaleName
            paper: noteLanes.paper
        }
    }
    Rectangle {
        y: noteLanes.height - 1
        width: noteLanes.width
        height: 1
        color: noteLanes.paper ? Theme.background : Theme.surface
    }
    Repeater {
        objectName: "stepLines"
        model: PianoRollState.stepColumns
        LaneStepLine {
            required property int modelData
            step: modelData
            x: modelData * noteLanes.beatWidth * 0.25
            height: noteLanes.height
            paper: noteLanes.paper
        }
    }
    Rectangle {
        x: noteLanes.width - 1
        width: 1
        height: noteLanes.height
        color: noteLanes.paper ? Theme.background : Theme.surface
    }
}

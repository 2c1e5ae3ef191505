pragma ComponentBehavior: Bound
import QtQuick
import "BeatSteps.js" as BeatSteps

// One row of step cells, cell j at x 30 × j, drawn at 35 % while the row is switched off. It only
// shows: the grid's pointer area switches steps.
Item {
    id: lane

    property color rowColor: Theme.accent
    property int stepCount: 16
    property int playingStep: -1
    property var stepNumbers: BeatSteps.range(16)
    property var stepStates: []
    property int rowStride: 16
    property bool active: true
    property int rowIndex: 0

    width: BeatSteps.laneWidth(stepCount)
    height: 30

    Repeater {
        model: lane.stepNumbers
        Item {
            id: slot
            required property int modelData
            required property int index
            x: 30 * index
            y: 1
            width: 28
            height: 28
            opacity: lane.active ? 1 : 0.35
            visible: modelData < lane.stepCount
            BeatStepCell {
                rowColor: lane.rowColor
                on: lane.stepStates[slot.modelData + lane.rowIndex * lane.rowStride] === true
                shaded: Math.floor(slot.modelData / 4) % 2 === 1
                playing: slot.modelData === lane.playingStep
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// The drop-down under the header's step-count box: one row per offered count, the chosen one lit;
// a click chooses it, reports it and closes the chooser.
BeatDropDown {
    id: chooser

    property var options: [8, 16, 32, 64]
    property int chosen: 16

    signal chooseStepCount(int steps)

    y: 63
    width: 62
    height: 26 * options.length + 4

    Repeater {
        model: chooser.options
        StepCountOption {
            required property int modelData
            required property int index
            y: 2 + 25 * index
            value: modelData
            chosen: Math.abs(modelData - chooser.chosen) < 0.000001
            onClicked: {
                chooser.chosen = modelData
                chooser.chooseStepCount(modelData)
                chooser.close()
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.sampler

// "FILTER": the ON switch, the LP / HP / BP type choice, cutoff (20 … 20000 Hz), resonance and drive
// knobs, and a small response display sketching the chosen type's curve. Each change is written here
// first and then reported; a click reports even when the value stays the same.
SamplerBox {
    id: section

    property real cutoff: 0.75
    property real resonance: 0
    property real drive: 0
    property bool filterOn: false
    property string filterType: "LP"

    signal cutoffEdited(real value)
    signal resonanceEdited(real value)
    signal driveEdited(real value)
    signal enabledToggled(bool on)
    signal filterTypeEdited(string type)

    function chooseType(type) {
        filterType = type
        filterTypeEdited(type)
    }

    title: "FILTER"

    SectionButton {
        objectName: "onButton"
        x: section.width - 50; y: 4; width: 42; height: 20
        caption: "ON"
        selected: section.filterOn
        onClicked: { section.filterOn = !section.filterOn; section.enabledToggled(section.filterOn) }
    }

    Repeater {
        model: ["LP", "HP", "BP"]
        SectionButton {
            required property int index
            required property string modelData
            objectName: "type" + modelData
            x: 8 + 46 * index; y: 36; width: 42; height: 24
            caption: modelData
            selected: section.filterType === modelData
            onClicked: section.chooseType(modelData)
        }
    }

    Knob {
        objectName: "cutoffKnob"
        x: 8; y: 68; width: 54; height: 68
        label: "CUTOFF"
        value: section.cutoff
        valueText: SamplerReadouts.cutoff(section.cutoff)
        onValueEdited: (v) => { section.cutoff = v; section.cutoffEdited(v) }
    }
    Knob {
        objectName: "resonanceKnob"
        x: 70; y: 68; width: 54; height: 68
        label: "RES"
        value: section.resonance
        valueText: SamplerReadouts.percent(section.resonance)
        onValueEdited: (v) => { section.resonance = v; section.resonanceEdited(v) }
    }
    Knob {
        objectName: "driveKnob"
        x: 132; y: 68; width: 54; height: 68
        label: "DRIVE"
        value: section.drive
        valueText: SamplerReadouts.drive(section.drive)
        onValueEdited: (v) => { section.drive = v; section.driveEdited(v) }
    }

    // The response display; nothing in it clips, so a curve may run past its edges.
    Rectangle {
        objectName: "responseDisplay"
        x: 196; y: 36
        width: section.width - 204
        height: 100
        radius: 2
        border.width: 1
        border.color: Theme.surface
        color: Theme.background

        Repeater {
            model: [{ y: 25, c: Theme.gridLineFaint }, { y: 50, c: Theme.gridLine }, { y: 75, c: Theme.gridLineFaint }]
            Rectangle {
                required property var modelData
                y: modelData.y
                width: section.width - 204
                height: 1
                color: modelData.c
            }
        }

        Repeater {
            model: ["LP", "HP", "BP"]
            FilterCurve {
                required property string modelData
                objectName: "curve" + modelData
                curve: modelData
                cutoff: section.cutoff
                resonance: section.resonance
                filterType: section.filterType
                filterOn: section.filterOn
                sectionWidth: section.width
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.sampler

// "LFO": the ON switch with its status dot, rate (0 … 2 Hz, or a note division while synced) and depth
// knobs, SYNC, the destination (PITCH, FILTER, AMP) and the shape (SINE, TRI, SAW, SQR). Each change is
// written here first and then reported; a click reports even when the value stays the same.
SamplerBox {
    id: section

    property bool lfoOn: false
    property real rate: 0.35
    property real depth: 0
    property string destination: "PITCH"
    property string shape: "SINE"
    property bool sync: false

    signal enabledToggled(bool on)
    signal rateEdited(real value)
    signal depthEdited(real value)
    signal destinationEdited(string destination)
    signal shapeEdited(string shape)
    signal syncToggled(bool on)

    title: "LFO"

    SectionButton {
        objectName: "onButton"
        x: section.width - 50; y: 4; width: 42; height: 20
        caption: "ON"
        selected: section.lfoOn
        onClicked: { section.lfoOn = !section.lfoOn; section.enabledToggled(section.lfoOn) }
    }

    Knob {
        objectName: "rateKnob"
        x: 8; y: 36; width: 54; height: 68
        label: "RATE"
        value: section.rate
        valueText: SamplerReadouts.lfoRate(section.rate, section.sync, Qt.locale().decimalPoint)
        onValueEdited: (v) => { section.rate = v; section.rateEdited(v) }
    }
    Knob {
        objectName: "depthKnob"
        x: 70; y: 36; width: 54; height: 68
        label: "DEPTH"
        value: section.depth
        valueText: SamplerReadouts.percent(section.depth)
        onValueEdited: (v) => { section.depth = v; section.depthEdited(v) }
    }
    SectionButton {
        objectName: "syncButton"
        x: 132; y: 48; width: 54; height: 26
        caption: "SYNC"
        selected: section.sync
        onClicked: { section.sync = !section.sync; section.syncToggled(section.sync) }
    }

    SamplerLabel { x: 198; y: 36; width: 60; text: "DEST" }
    Repeater {
        model: [{ t: "PITCH", x: 198, y: 56 }, { t: "FILTER", x: 254, y: 56 }, { t: "AMP", x: 198, y: 82 }]
        SectionButton {
            required property var modelData
            objectName: "dest" + modelData.t
            x: modelData.x; y: modelData.y; width: 52; height: 22
            caption: modelData.t
            selected: section.destination === modelData.t
            onClicked: { section.destination = modelData.t; section.destinationEdited(modelData.t) }
        }
    }

    SamplerLabel { x: 8; y: 110; width: 50; text: "SHAPE" }
    Repeater {
        model: ["SINE", "TRI", "SAW", "SQR"]
        SectionButton {
            required property int index
            required property string modelData
            objectName: "shape" + modelData
            x: 62 + 52 * index; y: 106; width: 48; height: 22
            caption: modelData
            selected: section.shape === modelData
            onClicked: { section.shape = modelData; section.shapeEdited(modelData) }
        }
    }

    Rectangle {
        objectName: "statusDot"
        x: section.width - 20; y: 30; width: 6; height: 6
        radius: 3
        color: section.lfoOn ? Theme.accent : Theme.surface
    }
}

import QtQuick
import Zorvi.sampler

// "PITCH": tune (±24 st), fine (±100 ct), octave (±4) and glide (0 … 2000 ms) knobs and the GLD switch.
// Each change is written here first and then reported.
SamplerBox {
    id: group

    property real tune: 0.5
    property real fine: 0.5
    property real octave: 0.5
    property real glide: 0
    property bool glideOn: false

    signal tuneEdited(real value)
    signal fineEdited(real value)
    signal octaveEdited(real value)
    signal glideEdited(real value)
    signal glideToggled(bool on)

    title: "PITCH"

    Knob {
        objectName: "tuneKnob"
        x: 8; y: 36; width: 54; height: 68
        label: "TUNE"
        bipolar: true
        value: group.tune
        valueText: SamplerReadouts.tune(group.tune)
        onValueEdited: (v) => { group.tune = v; group.tuneEdited(v) }
    }
    Knob {
        objectName: "fineKnob"
        x: 70; y: 36; width: 54; height: 68
        label: "FINE"
        bipolar: true
        value: group.fine
        valueText: SamplerReadouts.fine(group.fine)
        onValueEdited: (v) => { group.fine = v; group.fineEdited(v) }
    }
    Knob {
        objectName: "octaveKnob"
        x: 132; y: 36; width: 54; height: 68
        label: "OCTAVE"
        bipolar: true
        value: group.octave
        valueText: SamplerReadouts.octave(group.octave)
        onValueEdited: (v) => { group.octave = v; group.octaveEdited(v) }
    }
    Knob {
        objectName: "glideKnob"
        x: 194; y: 36; width: 54; height: 68
        label: "GLIDE"
        value: group.glide
        valueText: SamplerReadouts.milliseconds(group.glide, 2000)
        onValueEdited: (v) => { group.glide = v; group.glideEdited(v) }
    }

    SectionButton {
        objectName: "glideButton"
        x: 256; y: 48; width: 48; height: 26
        caption: "GLD"
        selected: group.glideOn
        onClicked: { group.glideOn = !group.glideOn; group.glideToggled(group.glideOn) }
    }

    Text {
        objectName: "caption"
        x: 8; y: 110; width: 240; height: 18
        text: "\u00B124 ST  \u2022  \u00B1100 CT  \u2022  \u00B14 OCT"
        font.pixelSize: 8
        verticalAlignment: Text.AlignVCenter
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "glideReadout"
        x: 256; y: 80; width: 48; height: 18
        text: group.glideOn ? "ON" : "OFF"
        font.pixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: group.glideOn ? Theme.accent : Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

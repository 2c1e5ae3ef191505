import QtQuick
import Zorvi.sampler

// "AMP ENVELOPE": attack, decay and release (0 … 1000 ms) and sustain (0 … 100 %) knobs. Each change is
// written here first and then reported.
SamplerBox {
    id: group

    property real attack: 0.01
    property real decay: 0.2
    property real sustain: 0.8
    property real release: 0.25

    signal attackEdited(real value)
    signal decayEdited(real value)
    signal sustainEdited(real value)
    signal releaseEdited(real value)

    title: "AMP ENVELOPE"

    Knob {
        objectName: "attackKnob"
        x: 8; y: 34; width: 48; height: 64
        label: "ATTACK"
        value: group.attack
        valueText: SamplerReadouts.milliseconds(group.attack, 1000)
        onValueEdited: (v) => { group.attack = v; group.attackEdited(v) }
    }
    Knob {
        objectName: "decayKnob"
        x: 64; y: 34; width: 48; height: 64
        label: "DECAY"
        value: group.decay
        valueText: SamplerReadouts.milliseconds(group.decay, 1000)
        onValueEdited: (v) => { group.decay = v; group.decayEdited(v) }
    }
    Knob {
        objectName: "sustainKnob"
        x: 120; y: 34; width: 48; height: 64
        label: "SUSTAIN"
        value: group.sustain
        valueText: SamplerReadouts.percent(group.sustain)
        onValueEdited: (v) => { group.sustain = v; group.sustainEdited(v) }
    }
    Knob {
        objectName: "releaseKnob"
        x: 176; y: 34; width: 48; height: 64
        label: "RELEASE"
        value: group.release
        valueText: SamplerReadouts.milliseconds(group.release, 1000)
        onValueEdited: (v) => { group.release = v; group.releaseEdited(v) }
    }
}

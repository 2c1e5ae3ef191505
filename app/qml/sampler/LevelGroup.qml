import QtQuick
import Zorvi.sampler

// "AMP": volume, pan, width and phase knobs, the M and S switches, the gain readout (dB against volume
// 0.75) and the status ("MUTED" before "SOLO" before "ON"). Each change is written here, then reported.
SamplerBox {
    id: group

    property real volume: 0.75
    property real pan: 0.5
    property real stereoWidth: 1
    property real phase: 0
    property bool muted: false
    property bool soloed: false

    signal volumeEdited(real value)
    signal panEdited(real value)
    signal stereoWidthEdited(real value)
    signal phaseEdited(real value)
    signal muteToggled(bool on)
    signal soloToggled(bool on)

    title: "AMP"

    Knob {
        objectName: "volumeKnob"
        x: 8; y: 36; width: 52; height: 68
        label: "VOLUME"
        value: group.volume
        valueText: SamplerReadouts.percent(group.volume)
        onValueEdited: (v) => { group.volume = v; group.volumeEdited(v) }
    }
    PanKnob {
        objectName: "panKnob"
        x: 68; y: 36; width: 52; height: 68
        label: "PAN"
        value: group.pan
        valueText: SamplerReadouts.pan(group.pan)
        onValueEdited: (v) => { group.pan = v; group.panEdited(v) }
    }
    Knob {
        objectName: "widthKnob"
        x: 128; y: 36; width: 52; height: 68
        label: "WIDTH"
        value: group.stereoWidth
        valueText: SamplerReadouts.percent(group.stereoWidth)
        onValueEdited: (v) => { group.stereoWidth = v; group.stereoWidthEdited(v) }
    }
    Knob {
        objectName: "phaseKnob"
        x: 188; y: 36; width: 52; height: 68
        label: "PHASE"
        value: group.phase
        valueText: SamplerReadouts.phase(group.phase)
        onValueEdited: (v) => { group.phase = v; group.phaseEdited(v) }
    }

    SectionButton {
        objectName: "muteButton"
        x: 248; y: 42; width: 48; height: 26
        caption: "M"
        selected: group.muted
        selectedColor: Theme.red
        selectedCaptionColor: Theme.text
        onClicked: { group.muted = !group.muted; group.muteToggled(group.muted) }
    }
    SectionButton {
        objectName: "soloButton"
        x: 248; y: 74; width: 48; height: 26
        caption: "S"
        selected: group.soloed
        onClicked: { group.soloed = !group.soloed; group.soloToggled(group.soloed) }
    }

    Text {
        objectName: "gainReadout"
        x: 8; y: 110; width: 232; height: 20
        text: SamplerReadouts.gain(group.volume)
        font.pixelSize: 8
        verticalAlignment: Text.AlignVCenter
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "statusReadout"
        x: 248; y: 108; width: 48; height: 20
        text: group.muted ? "MUTED" : group.soloed ? "SOLO" : "ON"
        font.pixelSize: 7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: group.muted ? Theme.red : group.soloed ? Theme.accent : Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

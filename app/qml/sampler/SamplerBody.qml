import QtQuick

// The sampler panel's body: its seven sections at their fixed places, each bound to the panel's
// settings, which the body keeps, and storing what it reports there. Drawn in this order, so a later
// section lies over an earlier one (the pitch group over the playback options' mode row).
Rectangle {
    id: body

    property bool hasSample: false

    // The sound settings: the sections show them and store what they report.
    property real pitchTune: 0.5
    property real pitchFine: 0.5
    property real pitchOctave: 0.5
    property real glide: 0
    property bool glideOn: false
    property real filterCutoff: 0.75
    property real filterResonance: 0
    property real filterDrive: 0
    property bool filterOn: false
    property string filterType: "LP"
    property real volume: 0.75
    property real pan: 0.5
    property real stereoWidth: 1
    property real phase: 0
    property bool muted: false
    property bool soloed: false
    property real lfoRate: 0.35
    property real lfoDepth: 0
    property bool lfoOn: false
    property bool lfoSync: false
    property string lfoDestination: "PITCH"
    property string lfoShape: "SINE"

    color: Theme.inset

    SampleView {
        objectName: "sampleView"
        x: 8
        y: 8
        width: body.width - 16
        height: 150
        hasSample: body.hasSample
        startMarker: 0
        endMarker: 1
        position: 0
        positionActive: false
    }

    PlaybackOptions {
        objectName: "playbackOptions"
        x: 8
        y: 158
        width: 280
        height: 36
        playing: false
        loopEnabled: false
        reverseEnabled: false
        oneShot: true
    }

    PitchGroup {
        objectName: "pitchGroup"
        x: 8
        y: 202
        width: 320
        height: 140
        tune: body.pitchTune
        fine: body.pitchFine
        octave: body.pitchOctave
        glide: body.glide
        glideOn: body.glideOn
        onTuneEdited: (v) => body.pitchTune = v
        onFineEdited: (v) => body.pitchFine = v
        onOctaveEdited: (v) => body.pitchOctave = v
        onGlideEdited: (v) => body.glide = v
        onGlideToggled: (on) => body.glideOn = on
    }

    FilterSection {
        objectName: "filterSection"
        x: 336
        y: 202
        width: 320
        height: 150
        cutoff: body.filterCutoff
        resonance: body.filterResonance
        drive: body.filterDrive
        filterOn: body.filterOn
        filterType: body.filterType
        onCutoffEdited: (v) => body.filterCutoff = v
        onResonanceEdited: (v) => body.filterResonance = v
        onDriveEdited: (v) => body.filterDrive = v
        onEnabledToggled: (on) => body.filterOn = on
        onFilterTypeEdited: (type) => body.filterType = type
    }

    LevelGroup {
        objectName: "levelGroup"
        x: 672
        y: 202
        width: 320
        height: 140
        volume: body.volume
        pan: body.pan
        stereoWidth: body.stereoWidth
        phase: body.phase
        muted: body.muted
        soloed: body.soloed
        onVolumeEdited: (v) => body.volume = v
        onPanEdited: (v) => body.pan = v
        onStereoWidthEdited: (v) => body.stereoWidth = v
        onPhaseEdited: (v) => body.phase = v
        onMuteToggled: (on) => body.muted = on
        onSoloToggled: (on) => body.soloed = on
    }

    // Its four values stay in the group: the panel sets the defaults once and stores nothing.
    AmpEnvelope {
        objectName: "ampEnvelope"
        x: 8
        y: 350
        width: 320
        height: 180
        attack: 0.01
        decay: 0.2
        sustain: 0.8
        release: 0.25
    }

    LfoSection {
        objectName: "lfoSection"
        x: 336
        y: 360
        width: 320
        height: 140
        rate: body.lfoRate
        depth: body.lfoDepth
        lfoOn: body.lfoOn
        sync: body.lfoSync
        destination: body.lfoDestination
        shape: body.lfoShape
        onRateEdited: (v) => body.lfoRate = v
        onDepthEdited: (v) => body.lfoDepth = v
        onEnabledToggled: (on) => body.lfoOn = on
        onSyncToggled: (on) => body.lfoSync = on
        onDestinationEdited: (text) => body.lfoDestination = text
        onShapeEdited: (text) => body.lfoShape = text
    }
}

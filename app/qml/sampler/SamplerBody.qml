import QtQuick

// The sampler panel's body: its seven sections at their fixed places, each bound to the panel's
// settings and storing what it reports there. Drawn in this order, so a later section lies over an
// earlier one (the pitch group over the playback options' mode row).
Rectangle {
    id: body

    required property Item settings

    color: Theme.inset

    SampleView {
        objectName: "sampleView"
        x: 8
        y: 8
        width: body.width - 16
        height: 150
        hasSample: body.settings.hasSample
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
        tune: body.settings.pitchTune
        fine: body.settings.pitchFine
        octave: body.settings.pitchOctave
        glide: body.settings.glide
        glideOn: body.settings.glideOn
        onTuneEdited: (v) => body.settings.pitchTune = v
        onFineEdited: (v) => body.settings.pitchFine = v
        onOctaveEdited: (v) => body.settings.pitchOctave = v
        onGlideEdited: (v) => body.settings.glide = v
        onGlideToggled: (on) => body.settings.glideOn = on
    }

    FilterSection {
        objectName: "filterSection"
        x: 336
        y: 202
        width: 320
        height: 150
        cutoff: body.settings.filterCutoff
        resonance: body.settings.filterResonance
        drive: body.settings.filterDrive
        filterOn: body.settings.filterOn
        filterType: body.settings.filterType
        onCutoffEdited: (v) => body.settings.filterCutoff = v
        onResonanceEdited: (v) => body.settings.filterResonance = v
        onDriveEdited: (v) => body.settings.filterDrive = v
        onEnabledToggled: (on) => body.settings.filterOn = on
        onFilterTypeEdited: (type) => body.settings.filterType = type
    }

    LevelGroup {
        objectName: "levelGroup"
        x: 672
        y: 202
        width: 320
        height: 140
        volume: body.settings.volume
        pan: body.settings.pan
        stereoWidth: body.settings.stereoWidth
        phase: body.settings.phase
        muted: body.settings.muted
        soloed: body.settings.soloed
        onVolumeEdited: (v) => body.settings.volume = v
        onPanEdited: (v) => body.settings.pan = v
        onStereoWidthEdited: (v) => body.settings.stereoWidth = v
        onPhaseEdited: (v) => body.settings.phase = v
        onMuteToggled: (on) => body.settings.muted = on
        onSoloToggled: (on) => body.settings.soloed = on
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
        rate: body.settings.lfoRate
        depth: body.settings.lfoDepth
        lfoOn: body.settings.lfoOn
        sync: body.settings.lfoSync
        destination: body.settings.lfoDestination
        shape: body.settings.lfoShape
        onRateEdited: (v) => body.settings.lfoRate = v
        onDepthEdited: (v) => body.settings.lfoDepth = v
        onEnabledToggled: (on) => body.settings.lfoOn = on
        onSyncToggled: (on) => body.settings.lfoSync = on
        onDestinationEdited: (text) => body.settings.lfoDestination = text
        onShapeEdited: (text) => body.settings.lfoShape = text
    }
}

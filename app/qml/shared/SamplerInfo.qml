pragma Singleton
import QtQuick

// The texts of the sample loaded in the sampler, and the sampler's controls. In the main window the
// workspace copies the window's sampler texts into it; in the floating tool window the sampler container
// is linked to them both ways. Every window's sampler panel is linked to the controls both ways, and the
// application keeps the controls of every window's SamplerInfo one value each, so that a docked and a
// floating sampler show one state.
QtObject {
    property string sampleDetail: ""
    property string samplePath: ""
    property bool hasSample: false
    property string sampleName: "No Sample"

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

    readonly property var controlNames: ["pitchTune", "pitchFine", "pitchOctave", "glide", "glideOn", "filterCutoff",
        "filterResonance", "filterDrive", "filterOn", "filterType", "volume", "pan", "stereoWidth", "phase", "muted",
        "soloed", "lfoRate", "lfoDepth", "lfoOn", "lfoSync", "lfoDestination", "lfoShape"]
}

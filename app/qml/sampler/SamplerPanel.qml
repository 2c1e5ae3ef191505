import QtQuick

// The sampler and synthesiser panel: a framed header and a body whose sections sit at fixed places
// (only the header and the sample view follow the width). The panel alone holds the sound settings:
// each section shows the panel's value and reports the user's change, which the panel stores; nothing
// outside the panel reads them, so they do not change the sound. The sample texts are shared with the
// container; CLEAR resets them here without telling anyone else.
Rectangle {
    id: panel

    property string sampleName: "No Sample"
    property bool hasSample: false
    property string samplePath: ""
    property string sampleDetail: ""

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

    signal loadClicked()

    function clearSample() {
        sampleName = "No Sample"
        hasSample = false
        samplePath = ""
        sampleDetail = ""
    }

    color: Theme.background

    Rectangle {
        id: frame
        x: 10
        y: 10
        width: panel.width - 20
        height: panel.height - 20
        color: Theme.inset
        border.width: 1
        border.color: Theme.surface
        radius: 4

        SamplerHeader {
            objectName: "samplerHeader"
            width: frame.width
            height: 42
            sampleName: panel.sampleName
            hasSample: panel.hasSample
            samplePath: panel.samplePath
            sampleDetail: panel.sampleDetail
            onLoadClicked: panel.loadClicked()
            onClearClicked: panel.clearSample()
        }

        SamplerBody {
            objectName: "samplerBody"
            settings: panel
            y: 42
            width: frame.width
            height: panel.height - 62
        }
    }
}

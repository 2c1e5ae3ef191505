import QtQuick

// The sampler and synthesiser panel: a framed header and a body whose sections sit at fixed places
// (only the header and the sample view follow the width). The panel alone holds the sound settings
// (its body keeps them): each section shows the value and reports the user's change, which the body
// stores; nothing outside the panel reads them, so they do not change the sound. The sample texts are
// shared with the container; CLEAR resets them here without telling anyone else.
Rectangle {
    id: panel

    property string sampleName: "No Sample"
    property bool hasSample: false
    property string samplePath: ""
    property string sampleDetail: ""

    // The sound settings, kept by the body.
    property alias pitchTune: body.pitchTune
    property alias pitchFine: body.pitchFine
    property alias pitchOctave: body.pitchOctave
    property alias glide: body.glide
    property alias glideOn: body.glideOn
    property alias filterCutoff: body.filterCutoff
    property alias filterResonance: body.filterResonance
    property alias filterDrive: body.filterDrive
    property alias filterOn: body.filterOn
    property alias filterType: body.filterType
    property alias volume: body.volume
    property alias pan: body.pan
    property alias stereoWidth: body.stereoWidth
    property alias phase: body.phase
    property alias muted: body.muted
    property alias soloed: body.soloed
    property alias lfoRate: body.lfoRate
    property alias lfoDepth: body.lfoDepth
    property alias lfoOn: body.lfoOn
    property alias lfoSync: body.lfoSync
    property alias lfoDestination: body.lfoDestination
    property alias lfoShape: body.lfoShape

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
            id: body
            objectName: "samplerBody"
            hasSample: panel.hasSample
            y: 42
            width: frame.width
            height: panel.height - 62
        }
    }
}

import QtQuick
import Zorvi

// The bottom dock's four pages, each as large as the dock and shown only while the active panel is
// its number: the mixer, the sampler, the piano roll, and the assistant's empty page. Any other
// number shows none. Each of the three panels learns from row 0, 1 or 2 of the detached flags whether
// it is out in a floating window (a missing row: not).
Item {
    id: dock

    required property Item workspace
    readonly property Item ws: workspace    // shorter in the bindings below
    readonly property alias mixer: mixer
    readonly property alias sampler: sampler
    readonly property alias pianoRoll: pianoRoll

    ListRow { id: mixerOut; model: dock.ws.detachedPanels; index: 0 }
    ListRow { id: samplerOut; model: dock.ws.detachedPanels; index: 1 }
    ListRow { id: pianoRollOut; model: dock.ws.detachedPanels; index: 2 }

    MixerPanel {
        id: mixer
        objectName: "mixerPanel"
        visible: dock.ws.activePanel === 0
        width: dock.width
        height: dock.height
        detached: mixerOut.value === true
        maxInsertCount: dock.ws.maxInsertCount
        mixerMuted: dock.ws.mixerMuted
        mixerSoloed: dock.ws.mixerSoloed
        mixerArmed: dock.ws.mixerArmed
        mixerVolumes: dock.ws.mixerVolumes
        mixerPans: dock.ws.mixerPans
        mixerLevels: dock.ws.mixerLevels
        mixerInsertCounts: dock.ws.mixerInsertCounts
        mixerInsertNames: dock.ws.mixerInsertNames
        mixerInsertEnabled: dock.ws.mixerInsertEnabled
        trackNames: dock.ws.trackNames
    }

    SamplerContainer {
        id: sampler
        objectName: "samplerContainer"
        visible: dock.ws.activePanel === 1
        width: dock.width
        height: dock.height
        detached: samplerOut.value === true
        // May a drag be dropped here: wherever the pointer is, while the sampler's zone is on screen.
        dragOver: dock.ws.dragActive && dock.ws.dragInited && SamplerMetrics.visible
    }
    PropertyLink {
        source: dock.ws
        target: samplerTexts
        names: ["samplerSampleName", "samplerHasSample", "samplerSamplePath", "samplerSampleDetail"]
    }
    // The container's four texts under the window's names.
    QtObject {
        id: samplerTexts
        property alias samplerSampleName: sampler.sampleName
        property alias samplerHasSample: sampler.hasSample
        property alias samplerSamplePath: sampler.samplePath
        property alias samplerSampleDetail: sampler.sampleDetail
    }

    PianoRollPanel {
        id: pianoRoll
        objectName: "pianoRollPanel"
        visible: dock.ws.activePanel === 2
        width: dock.width
        height: dock.height
        detached: pianoRollOut.value === true
    }

    Rectangle {
        objectName: "assistantPage"
        visible: dock.ws.activePanel === 3
        width: dock.width
        height: dock.height
        color: Theme.background
    }
}

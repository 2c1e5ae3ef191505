import QtQuick
import Zorvi
import "WorkspaceRouting.js" as Routing

// The bottom dock's four pages, each as large as the dock and shown only while the dock is open and
// the active panel is its number: the mixer, the sampler, the piano roll, and the assistant's empty
// page. Any other number shows none. A panel is built the first time its page is shown (the dock
// starts closed) and its actions are connected then. Each of the three panels learns from row 0, 1 or
// 2 of the detached flags whether it is out in a floating window (a missing row: not).
Item {
    id: dock

    required property Item workspace
    readonly property Item ws: workspace    // shorter in the bindings below
    readonly property Item mixer: mixerPage.item          // null until first shown
    readonly property Item sampler: samplerPage.item
    readonly property Item pianoRoll: pianoRollPage.item

    ListRow { id: mixerOut; model: dock.ws.detachedPanels; index: 0 }
    ListRow { id: samplerOut; model: dock.ws.detachedPanels; index: 1 }
    ListRow { id: pianoRollOut; model: dock.ws.detachedPanels; index: 2 }

    BuiltWhenShown {
        id: mixerPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 0
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "mixer", item)
        sourceComponent: MixerPanel {
            objectName: "mixerPanel"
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
    }

    BuiltWhenShown {
        id: samplerPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 1
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "sampler", item)
        sourceComponent: SamplerContainer {
            id: sampler
            objectName: "samplerContainer"
            detached: samplerOut.value === true
            // May a drag be dropped here: wherever the pointer is, while the sampler's zone is on screen.
            dragOver: dock.ws.dragActive && dock.ws.dragInited && SamplerMetrics.visible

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
        }
    }

    BuiltWhenShown {
        id: pianoRollPage
        shown: dock.ws.panelOpen && dock.ws.activePanel === 2
        width: dock.width
        height: dock.height
        onLoaded: Routing.connect(dock.ws, "pianoRoll", item)
        sourceComponent: PianoRollPanel {
            objectName: "pianoRollPanel"
            detached: pianoRollOut.value === true
        }
    }

    Rectangle {
        objectName: "assistantPage"
        visible: dock.ws.activePanel === 3
        width: dock.width
        height: dock.height
        color: Theme.background
    }
}

import QtQuick
import Zorvi.markup

// The bottom dock's sampler page (see BottomDock.qml), in a file of its own so that the sampler's types
// are loaded only when the page is first shown. Row 1 of the detached flags says whether the sampler is
// out in a floating window.
SamplerContainer {
    id: sampler

    required property WorkspaceState ws

    objectName: "samplerContainer"
    detached: samplerOut.value === true
    // May a drag be dropped here: wherever the pointer is, while the sampler's zone is on screen.
    dragOver: ws.dragActive && ws.dragInited && SamplerMetrics.visible

    ListRow { id: samplerOut; model: sampler.ws.detachedPanels; index: 1 }
    PropertyLink {
        source: sampler.ws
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
    // The controls are this window's SamplerInfo's, which the application keeps one with every other
    // window's.
    PropertyLink {
        source: SamplerInfo
        target: sampler.panel
        names: SamplerInfo.controlNames
    }
}

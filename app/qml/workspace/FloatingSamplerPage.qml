import QtQuick

// The floating tool window's sampler (see FloatingToolWindow.qml), in a file of its own so that the
// sampler's types are loaded only when the window first shows one.
SamplerContainer {
    id: sampler

    required property FloatingToolWindow window

    objectName: "samplerContainer"
    showHeader: false
    dragOver: window.fileDragOver

    // This window's SamplerInfo and the hosted sampler's texts are one value each.
    PropertyLink {
        source: SamplerInfo
        target: sampler
        names: ["sampleName", "hasSample", "samplePath", "sampleDetail"]
    }
    // The controls are this window's SamplerInfo's, which the application keeps one with every other
    // window's.
    PropertyLink {
        source: SamplerInfo
        target: sampler.panel
        names: SamplerInfo.controlNames
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// The frame the sampler panel is shown in: in the main window under a 26 px header bar with the pop-out
// button, in the floating tool window without it. The four sample texts are the panel's own (one value
// each, whichever side writes them); "Drop audio here" covers everything while a drop on the sampler
// is possible.
Rectangle {
    id: container

    property alias sampleName: panel.sampleName
    property alias hasSample: panel.hasSample
    property alias samplePath: panel.samplePath
    property alias sampleDetail: panel.sampleDetail
    property bool dragOver: false       // a drop on the sampler is possible: "Drop audio here"
    property bool detached: false
    property bool showHeader: true

    readonly property alias panel: panel
    readonly property real headerHeight: showHeader ? 26 : 0

    signal detachClicked()
    signal loadClicked()

    // Up the layout: the header's fixed height, and its widths while it exists.
    implicitHeight: headerHeight
    implicitWidth: header.count > 0 ? header.itemAt(0).implicitWidth : 0
    color: Theme.background

    Repeater {
        id: header
        model: container.showHeader ? 1 : 0
        SamplerContainerHeader {
            width: container.width
            height: 26
            title: "Sampler"
            detached: container.detached
            onDetachClicked: container.detachClicked()
        }
    }

    SamplerPanel {
        id: panel
        objectName: "samplerPanel"
        y: container.headerHeight
        width: container.width
        height: Math.max(0, container.height - container.headerHeight)
        onLoadClicked: container.loadClicked()
    }

    Loader {
        objectName: "dropOverlay"
        active: container.dragOver
        anchors.fill: parent
        // By name: in Qt 6.4 a Loader cannot make a component written in a file of bound components.
        source: "SampleDropOverlay.qml"
    }
}

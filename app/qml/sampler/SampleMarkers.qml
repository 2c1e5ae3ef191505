import QtQuick

// What the sample view draws across its width while a sample is loaded: the shades outside the
// markers, the start and end lines with their flags (each flag rounded only at its outer bottom
// corner), the position line with its cap, and the hover line at the pointer. Drawings only.
Item {
    id: markers

    // The sample view's, bound by it.
    property bool hasSample: false
    property real startMarker: 0
    property real endMarker: 1
    property real position: 0
    property bool positionActive: false
    property bool hovered: false
    property real pointerX: 0
    readonly property real w: width

    visible: hasSample

    SampleShade {
        objectName: "startShade"
        visible: markers.startMarker > 0
        width: markers.w * markers.startMarker
    }
    SampleShade {
        objectName: "endShade"
        visible: markers.endMarker < 1
        x: markers.w * markers.endMarker
        width: markers.w * (1 - markers.endMarker)
    }

    Rectangle {
        objectName: "startLine"
        x: markers.w * markers.startMarker
        width: 1
        height: markers.height
        color: Theme.accent
    }
    MarkerFlag {
        objectName: "startFlag"
        x: markers.w * markers.startMarker
        roundedRight: true
    }
    Rectangle {
        objectName: "endLine"
        x: markers.w * markers.endMarker - 1
        width: 1
        height: markers.height
        color: Theme.accent
    }
    MarkerFlag {
        objectName: "endFlag"
        x: markers.w * markers.endMarker - 7
        roundedRight: false
    }

    Rectangle {
        objectName: "positionLine"
        x: markers.w * markers.position
        width: 1
        height: markers.height
        color: Theme.danger
        opacity: markers.positionActive ? 1 : 0.45
    }
    Rectangle {
        objectName: "positionCap"
        visible: markers.positionActive
        x: markers.w * markers.position - 2
        width: 5
        height: 4
        color: Theme.danger
    }

    Rectangle {
        objectName: "hoverLine"
        visible: markers.hovered
        x: markers.pointerX
        width: 1
        height: markers.height
        color: Theme.text
        opacity: 0.4
    }
}

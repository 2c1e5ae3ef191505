import QtQuick

// What the sample view draws across its width while a sample is loaded: the shades outside the
// markers, the start and end lines with their flags (each flag rounded only at its outer bottom
// corner), the position line with its cap, and the hover line at the pointer. Drawings only.
Item {
    id: markers

    required property Item sampleView
    readonly property real w: sampleView.width

    visible: sampleView.hasSample

    SampleShade {
        objectName: "startShade"
        visible: markers.sampleView.startMarker > 0
        width: markers.w * markers.sampleView.startMarker
    }
    SampleShade {
        objectName: "endShade"
        visible: markers.sampleView.endMarker < 1
        x: markers.w * markers.sampleView.endMarker
        width: markers.w * (1 - markers.sampleView.endMarker)
    }

    Rectangle {
        objectName: "startLine"
        x: markers.w * markers.sampleView.startMarker
        width: 1
        height: markers.height
        color: Theme.accent
    }
    MarkerFlag {
        objectName: "startFlag"
        x: markers.w * markers.sampleView.startMarker
        roundedRight: true
    }
    Rectangle {
        objectName: "endLine"
        x: markers.w * markers.sampleView.endMarker - 1
        width: 1
        height: markers.height
        color: Theme.accent
    }
    MarkerFlag {
        objectName: "endFlag"
        x: markers.w * markers.sampleView.endMarker - 7
        roundedRight: false
    }

    Rectangle {
        objectName: "positionLine"
        x: markers.w * markers.sampleView.position
        width: 1
        height: markers.height
        color: Theme.danger
        opacity: markers.sampleView.positionActive ? 1 : 0.45
    }
    Rectangle {
        objectName: "positionCap"
        visible: markers.sampleView.positionActive
        x: markers.w * markers.sampleView.position - 2
        width: 5
        height: 4
        color: Theme.danger
    }

    Rectangle {
        objectName: "hoverLine"
        visible: markers.sampleView.hovered
        x: markers.sampleView.pointerX
        width: 1
        height: markers.height
        color: Theme.text
        opacity: 0.4
    }
}

import QtQuick
import "SampleViewPointer.js" as Pointer

// The framed strip that stands for the loaded sample: a fixed grid at every eighth, a centre line, the
// trim shades and markers over them and, while no sample is loaded, the drop hint. It draws no waveform.
// It never writes its inputs: the pointer area reports marker drags and position requests, and the
// parent decides.
Rectangle {
    id: view

    property bool hasSample: false
    property real startMarker: 0
    property real endMarker: 1
    property real position: 0
    property bool positionActive: false
    property int dragMarker: 0          // grabbed by the last press: 0 none, 1 start, 2 end

    readonly property alias hovered: touch.containsMouse
    readonly property alias pointerX: touch.mouseX

    signal startMarkerEdited(real value)
    signal endMarkerEdited(real value)
    signal positionRequested(real value)

    color: Theme.background
    border.width: 1
    border.color: Theme.surface
    radius: 2

    Item {
        id: content
        anchors.fill: parent
        // Cut square at the frame's bounds: Qt 6.4 clips a rounded outline only through a layer.
        clip: true

        Repeater {
            model: view.hasSample ? [0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875] : []
            Rectangle {
                objectName: "gridLine"
                required property real modelData
                // Made in the content, which fills the view.
                x: parent.width * modelData
                width: 1
                height: parent.height
                color: Theme.inset
            }
        }

        Rectangle {
            objectName: "centreLine"
            y: (view.height - 1) * 0.5
            width: view.width
            height: 1
            color: Theme.surface
        }

        SampleMarkers {
            anchors.fill: parent
            hasSample: view.hasSample
            startMarker: view.startMarker
            endMarker: view.endMarker
            position: view.position
            positionActive: view.positionActive
            hovered: view.hovered
            pointerX: view.pointerX
        }

        Loader {
            objectName: "dropZone"
            active: !view.hasSample
            anchors.fill: parent
            sourceComponent: SampleDropZone {}
        }

        MouseArea {
            id: touch
            objectName: "pointerArea"
            anchors.fill: parent
            enabled: view.hasSample
            hoverEnabled: true
            cursorShape: mouseY <= Pointer.kMarkerBand ? Qt.SizeHorCursor : Qt.CrossCursor
            onPressed: (mouse) => view.dragMarker = Pointer.grab(mouse.x, mouse.y, view.width, view.startMarker, view.endMarker)
            onPositionChanged: (mouse) => { if (pressed) Pointer.drag(view, mouse.x) }
            onClicked: (mouse) => Pointer.click(view, mouse.x)
            onDoubleClicked: Pointer.reset(view)
        }
    }
}

import QtQuick

// The floating frame of the beat sequencer over the window's body: a modal layer that swallows every
// press the panel does not take (the frame stays open), and an 800 × 420 frame that its 24 px title
// bar moves. The panel goes in as the layer's content, at (0, 24) in the frame. What the body keeps
// usable under the layer (`passThrough`: the switch that opens and closes the frame, the transport, the
// window's buttons, and the explorer and the clip pools, where a sample for a row is dragged from): a
// press on one outside the frame goes through to it.
// While open it holds the keyboard (ModalLayer): a press on the layer takes it back.
ModalLayer {
    id: popupLayer

    property real frameX: 24
    property real frameY: 80
    property string title: ""
    default property alias content: frame.data

    // The title bar was dragged (dx, dy) from where it was pressed.
    signal dragged(real dx, real dy)

    MouseArea {
        objectName: "blocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            mouse.accepted = !popupLayer.passesThrough(mouse.x, mouse.y)
            if (mouse.accepted)
                popupLayer.takeKeys()
        }
    }

    function passesThrough(x: real, y: real): bool {
        if (x >= frame.x && x < frame.x + frame.width && y >= frame.y && y < frame.y + frame.height)
            return false
        return reachesThrough(x, y)
    }

    Rectangle {
        id: frame
        x: popupLayer.frameX
        y: popupLayer.frameY
        width: 800
        height: 420
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
        radius: 8

        // Beneath the title bar and the panel: a press that neither takes, and the wheel, which never
        // goes through the frame to the body behind it.
        MouseArea {
            objectName: "frameArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: popupLayer.takeKeys()
            onWheel: (wheel) => wheel.accepted = true
        }

        Rectangle {
            objectName: "beatTitleBar"
            width: 800
            height: 24
            color: Theme.border
            radius: 8

            Text {
                x: 8
                y: 12 - height / 2
                text: popupLayer.title
                color: Theme.text
                font.pixelSize: 11
                font.weight: Font.Bold
            }

            MouseArea {
                property real pressX: 0
                property real pressY: 0
                anchors.fill: parent
                cursorShape: Qt.OpenHandCursor
                onPressed: (mouse) => {
                    pressX = mouse.x
                    pressY = mouse.y
                    popupLayer.takeKeys()
                }
                onPositionChanged: (mouse) => popupLayer.dragged(mouse.x - pressX, mouse.y - pressY)
            }
        }
    }
}

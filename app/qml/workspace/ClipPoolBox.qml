import QtQuick

// The clip pool as a box over the body: a 1 px frame with rounded corners, a title row with the layers
// icon, "Clip Pool" and a close box, and the second clip pool under it. The close box puts the pool
// back in its column (`closed`); the box itself routes nothing else.
Item {
    id: box

    property alias pool: pool
    property alias clips: pool.clips

    signal closed()

    width: 320
    height: 520

    Rectangle {
        objectName: "titleRow"
        width: box.width
        height: 34
        radius: 8
        color: Theme.border

        LayersIcon {
            x: 10
            y: 7
            width: 20
            height: 20
        }
        Text {
            objectName: "title"
            x: 38
            width: box.width - 38 - 38      // up to 8 px before the close box
            height: 34
            verticalAlignment: Text.AlignVCenter
            text: "Clip Pool"
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.accent
        }
        Rectangle {
            objectName: "closeBox"
            x: box.width - 30
            y: 5
            width: 24
            height: 24
            radius: 4
            color: "transparent"
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "\u00d7"
                font.pixelSize: 17
                color: Theme.textMuted
            }
            MouseArea {
                objectName: "closeArea"
                anchors.fill: parent
                onClicked: box.closed()
            }
        }
    }

    ClipPool {
        id: pool
        objectName: "floatingClipPool"
        y: 34
        width: 320
        height: 486
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.surface
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import "ClipColors.js" as ClipColors

// The clip's drawn body: a tinted area with a fixed crimson rim, the waveform well below the name
// strip (the image stretched to the well until a new one arrives) and the name strip in the
// clip's colour. What the clip view places inside it (the rename field) draws over all of it.
Rectangle {
    id: body

    property color fillColor: "#00C853"
    property bool hovered: false
    property real outlineWidth: 1
    property real dimming: 1            // 0.22 while the clip's ghost is moved
    property url waveform
    property bool isMidi: true
    property string clipName: ""
    property bool renaming: false

    readonly property bool hasWaveform: !isMidi && waveformImage.implicitWidth > 0
    readonly property real wellHeight: Math.fround(height - 18 - outlineWidth)
    readonly property color wellColor: ClipColors.withAlpha(ClipColors.darker(fillColor, hovered ? 0.05 : 0.12),
                                                            hovered ? 0.3 : 0.5)
    readonly property color rimColor: ClipColors.withAlpha(Qt.color("#DC143C"), hovered ? 0.45 : 0.22)

    color: wellColor
    border.width: 3
    border.color: rimColor

    // The strips are anchored between the outlines, so a new width runs no script; each strip is one
    // item with its own opacity (a zoom step resizes every item of every shown clip).
    Rectangle {
        objectName: "waveformArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: body.outlineWidth
        anchors.rightMargin: body.outlineWidth
        y: 18
        height: body.wellHeight
        opacity: body.dimming
        color: body.wellColor
        border.width: 1
        border.color: body.rimColor
        radius: 6

        // Square over the rounded well, unclipped: stretched, the image draws only within its own
        // bounds, and the waveform leaves the well's corners empty (a rounded clip would cost a layer
        // per clip). The image's opacity comes on top of the well's.
        Image {
            id: waveformImage
            objectName: "waveform"
            anchors.fill: parent
            opacity: body.dimming
            visible: body.hasWaveform
            source: body.waveform
            fillMode: Image.Stretch
        }
    }

    Rectangle {
        objectName: "headerStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: body.outlineWidth
        anchors.rightMargin: body.outlineWidth
        y: body.outlineWidth
        height: Math.fround(18 - body.outlineWidth)
        opacity: body.dimming
        color: body.fillColor
        clip: true

        // Exists only while the clip is not being renamed. A repeater, not a loader, so the label is
        // the strip's child and elides between anchors: a zoom step runs no script for it. The
        // repeater gives it its parent only after making it.
        Repeater {
            visible: false              // draws nothing itself
            model: body.renaming ? 0 : 1
            Text {
                objectName: "nameLabel"
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                height: Math.fround(16 - body.outlineWidth)
                text: body.clipName
                color: "#171717"
                font.pixelSize: 10
                font.weight: Font.Bold
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}

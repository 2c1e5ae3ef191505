import QtQuick

// The narrow bar beside a strip's fader: the channel's level as a fill growing from the bottom, green,
// amber above 0.75 and red above 0.92, faint while the level is 0.05 or less. A display only: it is
// neither clamped nor smoothed, so a level above 1 rises past the top.
Item {
    id: meter

    property real level: 0
    property bool active: false
    // The level arrives as a 32-bit float: the 0.92 test is in double precision (a stored 0.92 is just
    // above it), the 0.75 one in single precision, where 0.75 is exact either way.
    readonly property color fillColor: level > 0.92 ? Theme.red : level > 0.75 ? Theme.amber : Theme.greenAlt
    readonly property real fillHeight: height * level
    readonly property real fillY: height - fillHeight

    width: 8
    implicitHeight: 40

    Rectangle {
        objectName: "track"
        anchors.fill: parent
        radius: 3
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
    }

    Item {
        objectName: "fill"
        y: meter.fillY
        width: meter.width
        height: Math.max(meter.fillHeight, 0)
        opacity: meter.active ? 1.0 : 0.55
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: meter.fillColor
        }
    }
}

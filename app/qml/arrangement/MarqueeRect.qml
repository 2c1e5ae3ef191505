import QtQuick

// The marquee being dragged over the arrangement: a translucent accent box between its two corners,
// which `ArrangementDrag` keeps in content coordinates; scrolling moves the box with the content.
Rectangle {
    property real scrollX: 0
    property real scrollY: 0

    readonly property var d: ArrangementDrag

    x: Math.min(d.marqueeX0, d.marqueeX1) - scrollX
    y: Math.min(d.marqueeY0, d.marqueeY1) - scrollY
    width: Math.abs(d.marqueeX1 - d.marqueeX0)
    height: Math.abs(d.marqueeY1 - d.marqueeY0)
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.accent.a * 0.15)
    border.width: 1
    border.color: Theme.accent
    radius: 0
}

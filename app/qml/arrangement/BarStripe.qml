import QtQuick
import "Num.js" as Num

// The shade of one bar behind the track rows, from below the ruler to the bottom of the grid:
// odd bars in one theme colour, even bars in the other. It only draws.
Rectangle {
    property int bar: 0
    property real pxPerBar: 160
    property real contentHeight: 0

    // Parity of a negative bar number counts as its positive remainder.
    readonly property bool odd: Math.abs(((bar % 2) + 2) % 2 - 1) < 0.000001

    x: Num.f32(bar * pxPerBar)
    y: 25
    width: pxPerBar
    height: Math.max(contentHeight - 25, 0)
    color: odd ? Theme.border : Theme.gridLineSoft
}

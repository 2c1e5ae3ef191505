import QtQuick
import "Num.js" as Num

// One vertical line of a bar's grid at `fraction` of a beat past beat `beat`. The four line layers
// of a bar differ only in their fraction, the bar width from which they show and how faint they
// are; the grid colour is the theme's grid line, in "Paper" its background.
Rectangle {
    property int beat: 0
    property real zoomX: 1
    property real pxPerBar: 160
    property real contentHeight: 0

    property real fraction: 0
    property real minBarWidth: 0
    property real strength: 1           // multiplies the grid colour's alpha
    property bool skipsFirstBeat: false

    readonly property real beatWidth: zoomX * 40
    readonly property color gridColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine

    visible: (!skipsFirstBeat || beat > 0) && pxPerBar >= minBarWidth
    x: Num.f32(beat * beatWidth + fraction * beatWidth)
    width: 1
    height: Math.max(contentHeight - 25, 0)
    color: Qt.rgba(gridColor.r, gridColor.g, gridColor.b, gridColor.a * strength)
}

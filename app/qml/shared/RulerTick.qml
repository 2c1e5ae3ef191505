import QtQuick
import "Num.js" as Num

// One tick of a bar's beat grid, at `offset` beats past beat `beat`, standing on the ruler's
// bottom rule. The four tick layers differ only in offset, size, zoom threshold and strength;
// a layer shows only while the bar is at least `minBarWidth` wide.
Rectangle {
    property int beat: 0
    property real barWidth: 0
    property real beatWidth: 0
    property real rulerHeight: 0

    property real offset: 0          // in beats
    property real minBarWidth: 0
    property real tickHeight: 0
    property real strength: 1        // multiplies the base colour's alpha
    property bool skipsFirstBeat: false

    readonly property color baseColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine

    visible: (!skipsFirstBeat || beat > 0) && barWidth >= minBarWidth
    x: Num.f32(beatWidth * offset + beat * beatWidth)
    y: rulerHeight - 1 - tickHeight
    width: 1
    height: tickHeight
    color: Qt.rgba(baseColor.r, baseColor.g, baseColor.b, baseColor.a * strength)
}

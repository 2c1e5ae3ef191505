import QtQuick

// One bar of a track row's meter (5 px wide): rounded at three corners, square at the bottom corner
// on the outside (left for the left bar). Inside its 1 px border the fill window shows the bottom
// `fill` pixels of the travel's scale, and the peak marker stands where the fill's top would be at
// the peak; levels and peaks are held within 0 … 1.
Rectangle {
    id: bar

    property real level: 0
    property real peak: 0
    property bool clipFlag: false
    property bool squareCornerLeft: true

    readonly property real travel: height - 2
    readonly property real fill: travel * Math.min(Math.max(level, 0), 1)
    readonly property real fillTop: height - fill - 1
    readonly property real peakTop: height - travel * Math.min(Math.max(peak, 0), 1) - 1
    readonly property bool peakShown: peak > 0.001
    // Where the scale's top stands in the fill window: the scale keeps still on the bar while the
    // window grows up over it.
    readonly property real scaleTop: fill - travel

    width: 5
    radius: 2.5

    Rectangle {
        objectName: "squareCorner"
        x: bar.squareCornerLeft ? 0 : 2.5
        y: bar.height - Math.min(2.5, bar.height)
        width: 2.5
        height: Math.min(2.5, bar.height)
        color: bar.color
    }
    Item {
        objectName: "fillWindow"
        x: 1
        y: bar.fillTop
        width: 3
        height: Math.max(bar.fill, 0)
        visible: bar.fill > 0
        clip: true
        // The scale: red over the top tenth of the travel, amber down to a quarter, green below. A band
        // wholly above the fill's top is left out.
        Rectangle {
            objectName: "redBand"
            y: bar.scaleTop
            width: 3
            height: Math.max(bar.travel, 0) * 0.1
            visible: bar.fill > bar.travel * 0.9
            color: "#FF3B30"
        }
        Rectangle {
            objectName: "amberBand"
            y: bar.scaleTop + Math.max(bar.travel, 0) * 0.1
            width: 3
            height: Math.max(bar.travel, 0) * 0.15
            visible: bar.fill > bar.travel * 0.75
            color: "#FFCC00"
        }
        Rectangle {
            objectName: "greenBand"
            y: bar.scaleTop + Math.max(bar.travel, 0) * 0.25
            width: 3
            height: Math.max(bar.travel, 0) * 0.75
            color: "#00C853"
        }
    }
    Rectangle {
        objectName: "peakMarker"
        x: 1
        y: bar.peakTop
        width: 3
        height: 2
        visible: bar.peakShown
        color: bar.clipFlag ? "#FF3030" : "#FFFFFF"
    }
}

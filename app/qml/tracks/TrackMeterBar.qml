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
        // The scale: red over the top tenth of the travel, amber down to a quarter, green below.
        Item {
            objectName: "scale"
            y: bar.fill - bar.travel
            width: 3
            height: Math.max(bar.travel, 0)
            Rectangle { objectName: "redBand"; width: 3; height: parent.height * 0.1; color: "#FF3B30" }
            Rectangle { objectName: "amberBand"; y: parent.height * 0.1; width: 3; height: parent.height * 0.15; color: "#FFCC00" }
            Rectangle { objectName: "greenBand"; y: parent.height * 0.25; width: 3; height: parent.height * 0.75; color: "#00C853" }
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

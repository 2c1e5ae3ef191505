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

    // The fill and the peak marker (TrackMeterFill) are made the first time the bar has a level or a
    // peak to show, and kept: a meter that has never sounded, as at start, is the bar alone.
    property Item fillParts: null
    property bool complete: false
    readonly property bool showsLevel: fill > 0 || peakShown
    onShowsLevelChanged: makeFillParts()
    Component.onCompleted: {
        complete = true
        makeFillParts()
    }
    function makeFillParts() {
        if (complete && showsLevel && fillParts === null)
            fillParts = Qt.createComponent("TrackMeterFill.qml").createObject(bar, { bar: bar })
    }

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
}

pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num
import Zorvi.markup

// The strip of numbered bars above a timeline (the arrangement's and the piano roll's). It only
// draws and reports: a left press, the drag that follows (at most one seek per 33 ms) and a
// release away from the last seek raise `seek` with the beat under the pointer (a click seeks
// once), and the loop band reports its drags
// through `loopRegionChanged`; the placing view decides what they do. Only the bars that can be
// on screen are drawn, however long the song.
Item {
    id: ruler

    property int beatsPerBar: 4
    property real barWidth: 160
    property real scrollX: 0            // the timeline position at the ruler's left edge
    property real viewWidth: 800        // the width over which bars are made
    property int barCount: 32
    property real rulerHeight: 30
    property bool loopEnabled: false
    property real loopStart: 0          // beats
    property real loopEnd: 16

    signal seek(real beat)
    signal loopRegionChanged(real start, real end)

    // A bar width or a beat count that is not positive leaves no bars, no loop band and no seeks:
    // every position on the ruler would divide by zero.
    readonly property bool hasBars: barWidth > 0 && isFinite(barWidth) && beatsPerBar > 0
    // Enough cells for any screen at any usable zoom; a near-zero bar width must not make millions.
    readonly property int maxBarCells: 1024
    readonly property real beatWidth: hasBars ? Num.f32(barWidth / beatsPerBar) : 0
    // One bar left of the first bar in view, never below bar 0.
    readonly property int firstVisibleBar: hasBars ? Num.toInt(Math.max(Num.f32(Math.floor(scrollX / barWidth) - 1), 0)) : 0
    readonly property int visibleBarCount: hasBars ? Math.max(Math.min(Num.toInt(Math.ceil(viewWidth / barWidth) + 2), maxBarCells), 0) : 0
    readonly property alias seeking: seekArea.seeking
    readonly property real pointerX: seekArea.mouseX    // over the ruler, while seeking
    readonly property alias seekPending: seekArea.seekPending

    implicitHeight: rulerHeight

    // The ruler's bar cells as one drawing, made twice below: the shades and rules under the bar numbers
    // (`lines` off), the ticks of their beat grid over them (`shades` off); the cells past the song or
    // clipped away whole are left out.
    component RulerCells: BarGrid {
        style: BarGrid.Ruler
        shownLeft: 0
        shownRight: width
        oddColor: Theme.border
        evenColor: Theme.gridLineSoft
        lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
        width: ruler.width
        height: ruler.height
        barWidth: ruler.barWidth
        beatWidth: ruler.beatWidth
        beatsPerBar: ruler.beatsPerBar
        barCount: ruler.barCount
        scrollX: ruler.scrollX
        firstBar: ruler.firstVisibleBar
        barCells: ruler.visibleBarCount
    }

    function beatAt(pointerX: real): real {
        return Num.f32(beatsPerBar * Math.max(pointerX + scrollX, 0) / barWidth)
    }

    function seekAt(pointerX: real) {
        if (hasBars)
            seek(beatAt(pointerX))
    }

    // The numbers' rows. An integer model would rebuild every number whenever the count changes (on
    // most zoom steps); this one only adds or drops the difference.
    ListModel { id: barRows }

    function syncBarRows() {
        if (barRows.count > visibleBarCount)
            barRows.remove(visibleBarCount, barRows.count - visibleBarCount)
        while (barRows.count < visibleBarCount)
            barRows.append({})
    }

    onVisibleBarCountChanged: syncBarRows()
    Component.onCompleted: syncBarRows()

    // The ruler's rounded top corners clip what it holds. Without shaders (the software renderer) the
    // mask cannot run and the corners stay square; the mask is then never made.
    readonly property bool cornersMasked: GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: content
        width: ruler.width
        height: ruler.height
        clip: true
        layer.enabled: ruler.cornersMasked
        layer.effect: ruler.cornersMasked ? Qt.createComponent("RulerCornerMask.qml") : null

        // The ruler's face: its bottom corners fall below the content's clip.
        Rectangle {
            width: ruler.width
            height: ruler.height + 6
            radius: 6
            color: Theme.border
        }

        // The cells the ruler keeps, drawn whole (those past the song or clipped away whole left out): each
        // cell's shade and left rule under its number, the ticks of its beat grid over it.
        RulerCells {
            objectName: "cells"
            lines: false
        }

        // The repeater draws nothing itself (its numbers are the content's children): not shown.
        Repeater {
            objectName: "bars"
            visible: false
            model: barRows
            RulerBar {
                required property int index
                row: index
                height: ruler.height
                firstVisibleBar: ruler.firstVisibleBar
                barCount: ruler.barCount
                barWidth: ruler.barWidth
                beatsPerBar: ruler.beatsPerBar
                scrollX: ruler.scrollX
                rulerWidth: ruler.width
            }
        }

        RulerCells {
            objectName: "ticks"
            shades: false
        }

        RulerSeekArea {
            id: seekArea
            objectName: "seekArea"
            width: ruler.width
            height: ruler.height
            onSeekRequested: (pointerX) => ruler.seekAt(pointerX)
        }

        Rectangle {
            objectName: "bottomRule"
            y: ruler.height - 1
            width: ruler.width
            height: 1
            color: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
        }

        // The loop band exists only while looping is on, and drops its drag state with it; its file is
        // loaded when looping is first turned on.
        Loader {
            objectName: "loopBand"
            active: ruler.loopEnabled && ruler.hasBars
            source: "RulerLoopRegion.qml"
            onLoaded: {
                item.objectName = "loopRegion"
                item.loopStart = Qt.binding(() => ruler.loopStart)
                item.loopEnd = Qt.binding(() => ruler.loopEnd)
                item.beatWidth = Qt.binding(() => ruler.beatWidth)
                item.scrollX = Qt.binding(() => ruler.scrollX)
                item.rulerHeight = Qt.binding(() => ruler.rulerHeight)
                item.songBeats = Qt.binding(() => Num.f32(ruler.barCount * ruler.beatsPerBar))
                item.rangeDragged.connect((start, end) => ruler.loopRegionChanged(start, end))
            }
        }
    }
}

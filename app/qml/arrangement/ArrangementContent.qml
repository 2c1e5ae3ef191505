pragma ComponentBehavior: Bound
import QtQuick
import Zorvi

// The canvas's scrolled content, beat 0 at its left edge and the ruler's band at its top: the bar
// grid (each bar's stripe with its beat lines), the track rows, the drop preview and the drag ghost,
// bottom to top. The grid is one drawing of the bars in view, however long the song: an item per bar
// and per line made hundreds of them before the first frame, and every shown item is walked by the
// renderer at each frame.
Item {
    id: content

    property Item canvas: null

    // The part of the content the canvas shows, in content coordinates: a bar outside it would
    // draw nothing.
    readonly property real shownLeft: canvas.scrollX - canvas.lanesLeft
    readonly property real shownRight: canvas.scrollX - canvas.lanesLeft + canvas.viewWidth

    x: canvas.originX
    y: -canvas.scrollY
    width: canvas.timelineWidth + 80
    height: canvas.contentHeight

    BarGrid {
        objectName: "grid"
        width: content.width
        height: content.height
        style: BarGrid.Lanes
        barWidth: content.canvas.pxPerBar
        beatWidth: content.canvas.zoomX * 40
        beatsPerBar: content.canvas.beatsPerBar
        barCount: content.canvas.barRepeat
        shownLeft: content.shownLeft
        shownRight: content.shownRight
        oddColor: Theme.border
        evenColor: Theme.gridLineSoft
        lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
    }

    // The rows touch, each one row height high, in track order.
    Item {
        objectName: "rows"
        y: 25
        width: content.canvas.timelineWidth
        height: content.canvas.rowsHeight

        Repeater {
            objectName: "rowRepeater"
            visible: false
            model: content.canvas.trackNames
            ArrangementTrackRow {
                canvas: content.canvas
            }
        }
    }

    DropPreview {
        objectName: "dropPreview"
        visible: content.canvas.dropPreviewVisible
        x: content.canvas.dropX
        y: content.canvas.dropY
        width: content.canvas.dropWidth
        rowHeight: content.canvas.rowHeight
    }

    Item {
        objectName: "ghostLayer"
        visible: ArrangementDrag.dragging
        width: content.width
        height: content.height

        // Exists only while a clip is dragged.
        Repeater {
            objectName: "ghost"
            visible: false
            model: ArrangementDrag.dragging ? 1 : 0
            DragGhostClip {
                objectName: "ghostClip"
                zoomX: content.canvas.zoomX
                zoomY: content.canvas.zoomY
            }
        }
    }
}

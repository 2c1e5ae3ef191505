pragma ComponentBehavior: Bound
import QtQuick

// The canvas's scrolled content, beat 0 at its left edge and the ruler's band at its top: bar
// columns (each bar's stripe with its beat lines), the track rows, the drop preview and the drag
// ghost, bottom to top. The columns follow the bar count one by one: a longer song adds bars at the
// end and leaves the others as they are. A bar's column is made once the view has reached it (and
// kept): placing a long file makes no column for its bars off to the right, where making them all
// held the window for a tenth of a second and more. Only the bars in the view are shown: every shown
// item is walked by the renderer at each frame, and a long song's bars off screen made each playhead
// step cost as much as redrawing them all.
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

    ListModel { id: bars }

    // The bars up to the last one the view has reached, at most the song's.
    readonly property int barsReached: canvas.pxPerBar > 0 ? Math.floor(shownRight / canvas.pxPerBar) + 1 : 0

    function syncBars() {
        const n = Math.max(Math.min(canvas.barRepeat, Math.max(bars.count, barsReached)), 0)
        if (bars.count > n)
            bars.remove(n, bars.count - n)
        while (bars.count < n)
            bars.append({})
    }

    Connections {
        target: content.canvas
        function onBarRepeatChanged() { content.syncBars() }
    }
    onBarsReachedChanged: if (barsReached > bars.count) syncBars()
    Component.onCompleted: syncBars()

    // No repeater here draws anything itself (what they make are their parents' children): none is
    // shown. Each column draws its bar's shade under its lines.
    Repeater {
        objectName: "columns"
        visible: false
        model: bars
        BarColumn {
            required property int index
            bar: index
            visible: (index + 1) * pxPerBar >= content.shownLeft && index * pxPerBar <= content.shownRight
            pxPerBar: content.canvas.pxPerBar
            zoomX: content.canvas.zoomX
            beatsPerBar: content.canvas.beatsPerBar
            contentHeight: content.canvas.contentHeight
        }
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

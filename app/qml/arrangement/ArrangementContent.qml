pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup
import Zorvi.arrangement
import "Models.js" as Models

// The canvas's scrolled content, beat 0 at its left edge and the ruler's band at its top: the bar
// grid (each bar's stripe with its beat lines), the track rows in view, the drop preview and the drag ghost,
// bottom to top. The grid is one drawing of the bars in view, however long the song: an item per bar
// and per line made hundreds of them before the first frame, and every shown item is walked by the
// renderer at each frame.
Item {
    id: content

    // The canvas's view and song, bound by it.
    property int tool: 0
    property var clips: null
    property var trackNames: null
    property int trackCount: 0
    property int selectedClip: -1
    property int selectedTrack: 0
    property int beatsPerBar: 4
    property int barRepeat: 0
    property real zoomX: 1
    property real zoomY: 1
    property real pxPerBeat: 40
    property real pxPerBar: 160
    property real rowHeight: 64
    property real rowsHeight: 0
    property real timelineWidth: 0
    property real contentHeight: 0
    property real originX: 0
    property real scrollX: 0
    property real scrollY: 0
    property real lanesLeft: 0
    property real viewWidth: 800
    property real viewHeight: 600
    property bool dropPreviewVisible: false
    property real dropX: 0
    property real dropY: 0
    property real dropWidth: 0

    // The track rows' clip events, passed on unchanged.
    signal clipClicked(int clipId)
    signal glueClip(int clipId)
    signal clipFadesChanged(int clipId, real fadeIn, real fadeOut)
    signal clipGainChanged(int clipId, real gainDb)
    signal clipMoved(int clipId, int track, real start)
    signal renameClip(int clipId, string name)
    signal clipResized(int clipId, int edge, real length, real start)
    signal selectClipsInRect(real beat0, real beat1, real row0, real row1)
    signal openPianoRoll(int clipId)
    signal splitClip(int clipId, real beat)

    // The part of the content the canvas shows, in content coordinates: a bar outside it would
    // draw nothing.
    readonly property real shownLeft: scrollX - lanesLeft
    readonly property real shownRight: scrollX - lanesLeft + viewWidth

    x: originX
    y: -scrollY
    width: timelineWidth + 80
    height: contentHeight

    BarGrid {
        objectName: "grid"
        width: content.width
        height: content.height
        style: BarGrid.Lanes
        barWidth: content.pxPerBar
        beatWidth: content.zoomX * 40
        beatsPerBar: content.beatsPerBar
        barCount: content.barRepeat
        shownLeft: content.shownLeft
        shownRight: content.shownRight
        shownTop: content.scrollY
        shownBottom: content.scrollY + content.viewHeight
        oddColor: Theme.border
        evenColor: Theme.gridLineSoft
        lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
    }

    // The rows touch, each one row height high, in track order. A lane is made for the tracks in view
    // and within a margin of it, and for the track whose clip is dragged or selected wherever it lies, so
    // a track out of view costs no items.
    RowWindow {
        id: shownLanes
        listCount: content.trackCount
        rowHeight: content.rowHeight
        top: content.scrollY - 25
        height: content.viewHeight
        margin: ClipLayout.margin(content.viewHeight)
        keep: ArrangementDrag.dragging ? ArrangementDrag.originTrack : selectedClipTrack.track
    }
    ClipTrack {
        id: selectedClipTrack
        source: Models.isItemModel(content.clips) ? content.clips : null
        clipId: content.selectedClip
    }

    Item {
        objectName: "rows"
        y: 25
        width: content.timelineWidth
        height: content.rowsHeight

        Item {
            objectName: "rowRepeater"
            width: content.timelineWidth
            height: content.rowsHeight

            readonly property alias count: laneRepeater.count
            // The lane made for track `index`, or null where it is not made.
            function itemAt(index) { return laneRepeater.itemAt(shownLanes.indexOf(index)) }

            Repeater {
                id: laneRepeater
                model: shownLanes
                ArrangementTrackRow {
                    trackNames: content.trackNames
                    allClips: content.clips
                    scrollY: content.scrollY
                    viewHeight: content.viewHeight
                    editTool: content.tool
                    pixelsPerBeat: content.pxPerBeat
                    rowHeight: content.rowHeight
                    currentClip: content.selectedClip
                    highlighted: index === content.selectedTrack
                    trackCount: content.trackCount
                    viewLeft: content.shownLeft
                    viewWidth: content.viewWidth
                    width: content.timelineWidth

                    onClicked: (clipId) => content.clipClicked(clipId)
                    onGlueRequested: (clipId) => content.glueClip(clipId)
                    onFadesChanged: (clipId, fadeIn, fadeOut) => content.clipFadesChanged(clipId, fadeIn, fadeOut)
                    onGainChanged: (clipId, gainDb) => content.clipGainChanged(clipId, gainDb)
                    onMoved: (clipId, track, start) => content.clipMoved(clipId, track, start)
                    onRenameCommitted: (clipId, name) => content.renameClip(clipId, name)
                    onResized: (clipId, edge, length, start) => content.clipResized(clipId, edge, length, start)
                    onMarqueeSelected: (beat0, beat1, row0, row1) => content.selectClipsInRect(beat0, beat1, row0, row1)
                    onOpenRequested: (clipId) => content.openPianoRoll(clipId)
                    onSplitRequested: (clipId, beat) => content.splitClip(clipId, beat)
                }
            }
        }
    }

    DropPreview {
        objectName: "dropPreview"
        visible: content.dropPreviewVisible
        x: content.dropX
        y: content.dropY
        width: content.dropWidth
        rowHeight: content.rowHeight
    }

    Item {
        objectName: "ghostLayer"
        visible: ArrangementDrag.dragging
        width: content.width
        height: content.height

        // Exists only while a clip is dragged; its file is loaded with the first drag.
        Loader {
            objectName: "ghost"
            active: ArrangementDrag.dragging
            source: "DragGhostClip.qml"
            onLoaded: {
                item.objectName = "ghostClip"
                item.zoomX = Qt.binding(() => content.zoomX)
                item.zoomY = Qt.binding(() => content.zoomY)
            }
        }
    }
}

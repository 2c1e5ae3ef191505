import QtQuick
import Zorvi
import "Models.js" as Models

// One track's row of the arrangement: the clip view subsystem's lane, bound to the canvas, with each
// clip event passed on to the canvas unchanged. The lane gets the canvas's clip rows filtered to its
// own track and to the visible part of the timeline, none at all while the row lies away from the
// visible rows (beyond `ClipLayout.margin` of the view's height above or below it), with the selected clip
// always kept (a list value, which cannot be filtered, goes in whole).
TrackLane {
    id: row

    required property int index
    required property var modelData      // the track's name; the row passes it to nothing
    property Item canvas: null

    readonly property string trackName: modelData === undefined ? "" : String(modelData)
    readonly property bool filterable: Models.isItemModel(canvas.clips)
    // The row's top and bottom in the canvas's scrolled content, against the rows the view shows.
    readonly property real rowTop: 25 + index * canvas.rowHeight
    readonly property real rowMargin: ClipLayout.margin(canvas.viewHeight)
    readonly property bool nearView: rowTop + canvas.rowHeight > canvas.scrollY - rowMargin
                                     && rowTop < canvas.scrollY + canvas.viewHeight + rowMargin
    // Under the ruler's band (the top 25 px of the view) a row is not seen.
    readonly property bool seen: rowTop + canvas.rowHeight > canvas.scrollY + 25
                                 && rowTop < canvas.scrollY + canvas.viewHeight

    TrackClipsModel {
        id: ownClips
        source: row.filterable ? row.canvas.clips : null
        track: row.index
        viewLeft: row.viewLeft
        viewWidth: row.viewWidth
        pixelsPerBeat: row.pixelsPerBeat
        keepClip: row.currentClip
        laneInView: row.nearView
    }

    editTool: canvas.tool
    clips: filterable ? ownClips : canvas.clips
    pixelsPerBeat: canvas.pxPerBeat
    rowHeight: canvas.rowHeight
    rowsTop: 25
    currentClip: canvas.selectedClip
    highlighted: index === canvas.selectedTrack
    trackCount: canvas.trackCount
    trackIndex: index
    inSight: seen
    viewLeft: canvas.scrollX - canvas.lanesLeft
    viewWidth: canvas.viewWidth
    y: index * canvas.rowHeight
    width: canvas.timelineWidth
    height: canvas.rowHeight

    onClicked: (clipId) => {
        canvas.selectedClip = clipId
        canvas.clipSelected(clipId)
    }
    onGlueRequested: (clipId) => canvas.glueClip(clipId)
    onFadesChanged: (clipId, fadeIn, fadeOut) => canvas.clipFadesChanged(clipId, fadeIn, fadeOut)
    onGainChanged: (clipId, gainDb) => canvas.clipGainChanged(clipId, gainDb)
    onMoved: (clipId, track, start) => canvas.clipMoved(clipId, track, start)
    onRenameCommitted: (clipId, name) => canvas.renameClip(clipId, name)
    onResized: (clipId, edge, length, start) => canvas.clipResized(clipId, edge, length, start)
    onMarqueeSelected: (beat0, beat1, row0, row1) => canvas.selectClipsInRect(beat0, beat1, row0, row1)
    onOpenRequested: (clipId) => canvas.openPianoRoll(clipId)
    onSplitRequested: (clipId, beat) => canvas.splitClip(clipId, beat)
}

pragma ComponentBehavior: Bound
import QtQuick

// A lane's clips: one clip instance per row of the lane's clip model, bound to the lane's view and
// passing each clip's signals on to the lane. The lane builds it the first time it has a clip, so the
// clip view's files are not loaded with a window whose lanes are empty. The repeater draws nothing
// itself (its clips are its parent's children), so it is not shown.
Repeater {
    id: clips

    required property TrackLane lane

    objectName: "clipRepeater"
    visible: false
    model: lane.clips
    ClipInstance {
        editTool: clips.lane.editTool
        pixelsPerBeat: clips.lane.pixelsPerBeat
        rowHeight: clips.lane.rowHeight
        rowsTop: clips.lane.rowsTop
        current: clips.lane.currentClip === clipId
        trackCount: clips.lane.trackCount
        trackIndex: clips.lane.trackIndex
        viewLeft: clips.lane.viewLeft
        viewWidth: clips.lane.viewWidth
        laneInSight: clips.lane.inSight
        onClicked: (clipId) => clips.lane.clicked(clipId)
        onGlueRequested: (clipId) => clips.lane.glueRequested(clipId)
        onFadesChanged: (clipId, fadeIn, fadeOut) => clips.lane.fadesChanged(clipId, fadeIn, fadeOut)
        onGainChanged: (clipId, gainDb) => clips.lane.gainChanged(clipId, gainDb)
        onMoved: (clipId, track, start) => clips.lane.moved(clipId, track, start)
        onRenameCommitted: (clipId, name) => clips.lane.renameCommitted(clipId, name)
        onResized: (clipId, edge, length, start) => clips.lane.resized(clipId, edge, length, start)
        onMarqueeSelected: (beat0, beat1, row0, row1) => clips.lane.marqueeSelected(beat0, beat1, row0, row1)
        onOpenRequested: (clipId) => clips.lane.openRequested(clipId)
        onSplitRequested: (clipId, beat) => clips.lane.splitRequested(clipId, beat)
    }
}

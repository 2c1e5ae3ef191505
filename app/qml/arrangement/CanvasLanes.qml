import QtQuick
import "Num.js" as Num

// The scrolled content of the arrangement canvas: the track rows, one TrackLane per track from 25 px
// below the top (under the ruler band), and the drop marker on the row a dragged item would land on.
// The lanes' clip events go to the canvas's signals.
Item {
    id: lanes

    required property Item canvas
    readonly property Item c: canvas    // shorter in the bindings below

    Item {
        objectName: "rows"
        y: 25
        width: lanes.c.timelineWidth
        height: lanes.c.rowsHeight

        Repeater {
            objectName: "rowRepeater"
            model: lanes.c.trackNames
            TrackLane {
                required property int index
                y: index * lanes.c.rowHeight
                width: lanes.c.timelineWidth
                clips: lanes.c.clips
                editTool: lanes.c.tool
                pixelsPerBeat: lanes.c.pxPerBeat
                rowHeight: lanes.c.rowHeight
                rowsTop: 25
                currentClip: lanes.c.selectedClip
                highlighted: index === lanes.c.selectedTrack
                trackCount: lanes.c.trackCount
                trackIndex: index
                viewLeft: lanes.c.scrollX - lanes.c.lanesLeft
                viewWidth: lanes.c.viewWidth
                onClicked: (clipId) => {
                    if (lanes.c.tool !== 0)
                        return
                    lanes.c.selectedClip = clipId
                    lanes.c.clipSelected(clipId)
                }
                onGlueRequested: (clipId) => lanes.c.glueClip(clipId)
                onFadesChanged: (clipId, fadeIn, fadeOut) => lanes.c.clipFadesChanged(clipId, fadeIn, fadeOut)
                onGainChanged: (clipId, gainDb) => lanes.c.clipGainChanged(clipId, gainDb)
                onMoved: (clipId, track, start) => lanes.c.clipMoved(clipId, track, start)
                onRenameCommitted: (clipId, name) => lanes.c.renameClip(clipId, name)
                onResized: (clipId, edge, length, start) => lanes.c.clipResized(clipId, edge, length, start)
                onMarqueeSelected: (beat0, beat1, row0, row1) => lanes.c.selectClipsInRect(beat0, beat1, row0, row1)
                onOpenRequested: (clipId) => lanes.c.openPianoRoll(clipId)
                onSplitRequested: (clipId, beat) => lanes.c.splitClip(clipId, beat)
            }
        }
    }

    // Where a dragged item would land: its row, from the beat under the pointer.
    Rectangle {
        objectName: "dropPreview"
        visible: lanes.c.dropPreviewVisible
        x: lanes.c.dropX
        y: Num.f32(lanes.c.dropTrack * lanes.c.rowHeight + 25)
        width: Num.f32(lanes.c.dropLength * lanes.c.pxPerBeat)
        height: lanes.c.rowHeight
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.accent.a * 0.15)
        Rectangle {
            objectName: "edge"
            width: 2
            height: parent.height
            color: Theme.accent
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num
import Zorvi.markup

// The arrangement: the time ruler along the top, one track row per track under it, bar stripes and
// grid lines behind the rows, the drop preview, the drag ghost, the playhead and the marquee. It
// holds no song: clips, track names and transport values come in through properties its host binds,
// and every request leaves as a signal that the host passes on to the main window. Zoom and scroll
// live here (the main window's properties of those names are this canvas's).
Item {
    id: canvas

    // --- From the host
    property int tool: 0                // 0 select, 1 slice, 2 glue, 3 stretch, 4 draw, 5 erase
    property int beatsPerBar: 4
    property int bpm: 120
    property var clips: null            // rows of ClipRow, handed to every track row
    property var trackNames: null       // one track row per entry
    property int barCount: 32
    property real playheadSeconds: 0
    property real zoomX: 1              // 1: 40 px per beat
    property real zoomY: 1              // 1: 64 px per track row
    property real scrollX: 0
    property real scrollY: 0
    property real lanesLeft: 0
    property bool playing: true
    property bool followPlayhead: true
    property bool loopEnabled: false
    property real loopStart: 0          // beats
    property real loopEnd: 16
    property bool snapEnabled: true     // the header's snap switch: clip drags land on whole beats
    property bool dropPreviewVisible: false
    property int dropTrack: 0
    property real dropX: 0
    property real dropLength: 4
    property int selectedTrack: 0
    property real viewX: 0
    property real viewY: 0
    property real viewWidth: 800
    property real viewHeight: 600
    // clip-at: the application's answer (track, x, scrollX, pxPerBeat) → clip id or −1; without one no point has a clip.
    property ClipAtAnswer clipAtHandler: null

    // --- Geometry
    readonly property real pxPerBeat: Num.f32(zoomX * 40)
    readonly property real rowHeight: Num.f32(zoomY * 64)
    readonly property real pxPerBar: Num.f32(beatsPerBar * pxPerBeat)
    readonly property real pxPerSecond: Num.f32(pxPerBeat / (60 / bpm))
    readonly property real timelineWidth: Num.f32(Math.max(200 * pxPerBar, barCount * pxPerBar))
    readonly property real contentWidth: Num.f32(timelineWidth + lanesLeft + 80)
    // A list value or a list model (`count`); one track row per entry.
    readonly property int trackCount: !trackNames ? 0 : trackNames.count !== undefined ? trackNames.count
                                                                                       : trackNames.length
    readonly property real rowsHeight: Num.f32(trackCount * rowHeight)
    readonly property real contentHeight: Math.max(Num.f32(rowsHeight + 25), viewHeight)
    readonly property real maxScrollX: Math.max(Num.f32(contentWidth - viewWidth), 0)
    readonly property real maxScrollY: Math.max(Num.f32(rowsHeight + 25 - viewHeight), 0)
    readonly property real originX: Num.f32(lanesLeft - scrollX)
    // Moves at every frame while the song plays: the built-in rounding, not a call into the library.
    readonly property real transportX: Math.fround(pxPerSecond * playheadSeconds + lanesLeft)
    readonly property real rulerDragX: ruler.seeking ? Num.f32(scrollX + ruler.pointerX - lanesLeft) : -1
    // A ruler seek's place is held while stopped until the transport answers it (or moves elsewhere).
    readonly property bool holdScrub: scrubHeld && rulerDragX < 0 && !playing && Math.abs(transportX - scrubX) > 2
    readonly property real playheadX: rulerDragX >= 0 ? rulerDragX : holdScrub ? scrubX : transportX
    readonly property bool followRunning: playing && followPlayhead
    readonly property real dropY: Num.f32(dropTrack * rowHeight + 25)
    readonly property real dropWidth: Num.f32(dropLength * pxPerBeat)
    // Every bar the timeline holds is drawn (lanes and ruler), the song's and the empty ones after it
    // where a drop still lands.
    readonly property int barRepeat: Math.max(barCount, 200)

    // --- Gesture state
    property int selectedClip: -1
    readonly property alias panning: pointerArea.panning    // a middle drag runs
    readonly property alias drawing: pointerArea.drawing    // the draw tool drags out a clip
    property real scrubX: 0
    property bool scrubHeld: false

    signal canvasPressed()
    signal selectClipsInRect(real startBeat, real endBeat, real firstTrack, real lastTrack)
    signal pasteClip(real beat, int track)
    signal addMidiClip(real startBeat, int track, real length)
    signal glueClip(int clipId)
    signal timelineWheel(real dx, real dy, real x, bool ctrl, bool shift, bool alt, real y)
    signal seek(real beat)
    signal loopRegionChanged(real startBeat, real endBeat)
    signal followTick()
    signal recolorClip(int clipId)
    signal copyClip(int clipId)
    signal deleteClip(int clipId)
    signal openPianoRoll(int clipId)
    signal clipFadesChanged(int clipId, real fadeIn, real fadeOut)
    signal clipGainChanged(int clipId, real gainDb)
    signal clipMoved(int clipId, int track, real start)
    signal renameClip(int clipId, string name)
    signal clipResized(int clipId, int mode, real length, real start)
    signal splitClip(int clipId, real offset)
    signal clipSelected(int clipId)

    width: viewWidth
    height: viewHeight

    function clipAt(track: real, x: real, scroll: real, pxPerBeat: real): int {
        return clipAtHandler ? clipAtHandler.clipAt(track, x, scroll, pxPerBeat) : -1
    }

    // Keeps the playhead in view while the song plays: past the right margin (12 % of the view) the
    // view jumps to put it at that margin again, and likewise at the left. It runs whenever the playhead
    // moves (at most once a frame) and when following starts, not on a timer of its own: an 8 ms timer
    // woke the program 125 times a second and cost more than drawing the playhead. The view moves by whole
    // pixels, so what the lanes drew is moved, not drawn again.
    onFollowTick: {
        const p = transportX
        const w = viewWidth
        const m = 0.12 * w
        let next = scrollX
        if (p > scrollX + w - m)
            next = Math.max(Math.round(p - (w - m)), 0)
        else if (p < scrollX + m)
            next = Math.max(Math.round(p - m), 0)
        else
            return
        scrollX = Math.min(next, maxScrollX)
    }
    // The vertical scroll stays within the rows: a zoom, fewer tracks or a taller view that lowers the
    // limit takes the scroll down with it, so no empty band opens below the last track in the lanes or
    // in the track list beside them.
    onMaxScrollYChanged: {
        if (scrollY > maxScrollY)
            scrollY = maxScrollY
    }
    onRulerDragXChanged: {
        if (rulerDragX >= 0) {
            scrubX = rulerDragX
            scrubHeld = true
        }
    }
    onTransportXChanged: {
        if (rulerDragX < 0)
            scrubHeld = false
        if (followRunning)
            followTick()
    }
    // The jump that brings the playhead into view when the song starts waits for the next turn of the
    // event loop: the press that starts the song returns first, and the transport runs at once, instead of
    // after the lanes have made the clips of the new view.
    onFollowRunningChanged: {
        if (followRunning)
            followStart.schedule()
    }
    Later {
        id: followStart
        onTriggered: if (canvas.followRunning) canvas.followTick()
    }

    // Clip drags snap (or not) with the header's switch.
    Binding { target: ArrangementDrag; property: "snap"; value: canvas.snapEnabled }

    Item {
        id: frame
        objectName: "frame"
        width: canvas.width
        height: canvas.height
        clip: true

        CanvasPointerArea {
            id: pointerArea
            objectName: "pointerArea"
            width: canvas.width
            height: canvas.height
            tool: canvas.tool
            scrollX: canvas.scrollX
            scrollY: canvas.scrollY
            maxScrollX: canvas.maxScrollX
            maxScrollY: canvas.maxScrollY
            lanesLeft: canvas.lanesLeft
            pxPerBeat: canvas.pxPerBeat
            rowHeight: canvas.rowHeight
            onCanvasPressed: canvas.canvasPressed()
            onSelectionCleared: canvas.selectedClip = -1
            onPanned: (x, y) => {
                canvas.scrollX = x
                canvas.scrollY = y
            }
            onSelectClipsInRect: (beat0, beat1, row0, row1) => canvas.selectClipsInRect(beat0, beat1, row0, row1)
            onPasteClip: (beat, track) => canvas.pasteClip(beat, track)
            onAddMidiClip: (startBeat, track, length) => canvas.addMidiClip(startBeat, track, length)
            onTimelineWheel: (dx, dy, x, ctrl, shift, alt, y) => canvas.timelineWheel(dx, dy, x, ctrl, shift, alt, y)
        }

        ArrangementContent {
            id: content
            objectName: "content"
            tool: canvas.tool
            clips: canvas.clips
            trackNames: canvas.trackNames
            trackCount: canvas.trackCount
            selectedClip: canvas.selectedClip
            selectedTrack: canvas.selectedTrack
            beatsPerBar: canvas.beatsPerBar
            barRepeat: canvas.barRepeat
            zoomX: canvas.zoomX
            zoomY: canvas.zoomY
            pxPerBeat: canvas.pxPerBeat
            pxPerBar: canvas.pxPerBar
            rowHeight: canvas.rowHeight
            rowsHeight: canvas.rowsHeight
            timelineWidth: canvas.timelineWidth
            contentHeight: canvas.contentHeight
            originX: canvas.originX
            scrollX: canvas.scrollX
            scrollY: canvas.scrollY
            lanesLeft: canvas.lanesLeft
            viewWidth: canvas.viewWidth
            viewHeight: canvas.viewHeight
            dropPreviewVisible: canvas.dropPreviewVisible
            dropX: canvas.dropX
            dropY: canvas.dropY
            dropWidth: canvas.dropWidth
            onClipClicked: (clipId) => {
                canvas.selectedClip = clipId
                canvas.clipSelected(clipId)
            }
            onGlueClip: (clipId) => canvas.glueClip(clipId)
            onClipFadesChanged: (clipId, fadeIn, fadeOut) => canvas.clipFadesChanged(clipId, fadeIn, fadeOut)
            onClipGainChanged: (clipId, gainDb) => canvas.clipGainChanged(clipId, gainDb)
            onClipMoved: (clipId, track, start) => canvas.clipMoved(clipId, track, start)
            onRenameClip: (clipId, name) => canvas.renameClip(clipId, name)
            onClipResized: (clipId, edge, length, start) => canvas.clipResized(clipId, edge, length, start)
            onSelectClipsInRect: (beat0, beat1, row0, row1) => canvas.selectClipsInRect(beat0, beat1, row0, row1)
            onOpenPianoRoll: (clipId) => canvas.openPianoRoll(clipId)
            onSplitClip: (clipId, beat) => canvas.splitClip(clipId, beat)
        }

        TimeRuler {
            id: ruler
            objectName: "ruler"
            x: canvas.lanesLeft
            width: canvas.viewWidth - canvas.lanesLeft
            height: 25
            rulerHeight: 25
            beatsPerBar: canvas.beatsPerBar
            loopEnabled: canvas.loopEnabled
            loopStart: canvas.loopStart
            loopEnd: canvas.loopEnd
            barWidth: canvas.pxPerBar
            scrollX: canvas.scrollX
            barCount: canvas.barRepeat
            viewWidth: canvas.viewWidth - canvas.lanesLeft
            onSeek: (beat) => canvas.seek(beat)
            // The drag moves the loop that plays, not only the band.
            onLoopRegionChanged: (start, end) => {
                canvas.loopStart = start
                canvas.loopEnd = end
                canvas.loopRegionChanged(start, end)
            }
        }

        PlayheadMarker {
            objectName: "playhead"
            width: canvas.width
            height: canvas.height
            markerX: canvas.playheadX - canvas.scrollX
        }
    }

    // Exists only while a marquee is drawn; its file is loaded with the first marquee.
    Loader {
        objectName: "marquee"
        active: ArrangementDrag.marqueeActive
        source: "MarqueeRect.qml"
        onLoaded: {
            item.objectName = "marqueeRect"
            item.scrollX = Qt.binding(() => canvas.scrollX)
            item.scrollY = Qt.binding(() => canvas.scrollY)
        }
    }

    // Shown only while it takes the pointer: a disabled overlay sets no cursor and takes no event.
    GlueOverlay {
        objectName: "glueOverlay"
        visible: enabled
        width: canvas.width
        height: canvas.height
        tool: canvas.tool
        scrollY: canvas.scrollY
        rowHeight: canvas.rowHeight
        onGlueAsked: (track, x) => {
            const clip = canvas.clipAt(track, x, canvas.scrollX, canvas.pxPerBeat)
            if (clip >= 0)
                canvas.glueClip(clip)
        }
    }
}

import QtQuick
import "Num.js" as Num
import "Models.js" as Models
import "FollowScroll.js" as FollowScroll

// Stand-in for the arrangement canvas, until its own work lands: the inputs its host binds, the view
// values the window stores in it, its geometry (lanes content with one track lane per track, drop
// marker, ruler band and playhead), the follow timer, and the events it raises. Grid, the canvas's
// own gestures and the drag ghost are the canvas's work and not here. Lengths are logical pixels; zoom 1 is 40 px per beat, 64 px per row.
Item {
    id: canvas

    property int tool: 0                // 0 select, 1 slice, 2 glue, 3 stretch, 4 draw, 5 erase
    property int beatsPerBar: 4
    property int bpm: 120
    property var clips: []
    property var trackNames: []
    property int barCount: 32
    property real playheadSeconds: 0
    property real zoomX: 1
    property real zoomY: 1
    property real scrollX: 0
    property real scrollY: 0
    property real lanesLeft: 0          // where the timeline starts inside the canvas
    property bool playing: true
    property bool followPlayhead: true
    property bool loopEnabled: false
    property real loopStart: 0          // beats; the ruler's loop drags write them
    property real loopEnd: 16
    property bool dropPreviewVisible: false
    property int dropTrack: 0
    property real dropX: 0              // content pixels, before scrolling
    property real dropLength: 4         // beats
    property bool snapEnabled: true     // the header's snap switch, for the clip drags
    property int selectedTrack: 0
    property int selectedClip: -1
    // The canvas's rectangle as its host places it.
    property real viewX: 0
    property real viewY: 0
    property real viewWidth: 800
    property real viewHeight: 600
    // The host's answer to clip-at; without one no point has a clip.
    property var clipAtHandler: null

    readonly property real pxPerBeat: Num.f32(zoomX * 40)
    readonly property real rowHeight: Num.f32(zoomY * 64)
    readonly property real pxPerBar: Num.f32(beatsPerBar * pxPerBeat)
    readonly property real pxPerSecond: Num.f32(pxPerBeat / (60 / bpm))
    // Never shorter than 200 bars, however short the song.
    readonly property real timelineWidth: Num.f32(Math.max(200 * pxPerBar, barCount * pxPerBar))
    readonly property real contentWidth: Num.f32(timelineWidth + lanesLeft + 80)
    readonly property int trackCount: Models.count(trackNames)
    readonly property real rowsHeight: Num.f32(trackCount * rowHeight)
    readonly property real contentHeight: Math.max(Num.f32(rowsHeight + 25), viewHeight)
    readonly property real maxScrollX: Math.max(Num.f32(contentWidth - viewWidth), 0)
    readonly property real maxScrollY: Math.max(Num.f32(rowsHeight + 25 - viewHeight), 0)
    readonly property real transportX: Num.f32(pxPerSecond * playheadSeconds + lanesLeft)
    readonly property bool followRunning: playing && followPlayhead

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
    signal splitClip(int clipId, real beat)     // beats from the clip's start
    signal clipSelected(int clipId)

    function clipAt(track: real, x: real, scroll: real, pixelsPerBeat: real): int {
        return clipAtHandler ? clipAtHandler(track, x, scroll, pixelsPerBeat) : -1
    }

    width: viewWidth
    height: viewHeight
    clip: true

    CanvasLanes {
        objectName: "content"
        x: canvas.lanesLeft - canvas.scrollX
        y: -canvas.scrollY
        width: canvas.timelineWidth + 80
        height: canvas.contentHeight
        canvas: canvas
    }

    TimeRuler {
        objectName: "ruler"
        x: canvas.lanesLeft
        width: canvas.viewWidth - canvas.lanesLeft
        height: 25
        rulerHeight: 25
        beatsPerBar: canvas.beatsPerBar
        barWidth: canvas.pxPerBar
        scrollX: canvas.scrollX
        viewWidth: width
        barCount: canvas.barCount
        loopEnabled: canvas.loopEnabled
        loopStart: canvas.loopStart
        loopEnd: canvas.loopEnd
        onSeek: (beat) => canvas.seek(beat)
        onLoopRegionChanged: (start, end) => {
            canvas.loopStart = start
            canvas.loopEnd = end
            canvas.loopRegionChanged(start, end)
        }
    }

    CanvasPlayhead {
        objectName: "playhead"
        width: canvas.width
        height: canvas.height
        x0: Num.f32(canvas.transportX - canvas.scrollX)
    }

    Timer {
        interval: 8
        repeat: true
        running: canvas.followRunning
        onTriggered: canvas.followTick()
    }

    onFollowTick: scrollX = Num.f32(FollowScroll.next(transportX, scrollX, viewWidth, maxScrollX))
}

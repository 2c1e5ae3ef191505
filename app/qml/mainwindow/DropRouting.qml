import QtQuick
import "Num.js" as Num
import "DragMath.js" as DragMath
import "Models.js" as Models

// Where a dragged audio item lands. A clip-pool entry or an explorer file dragged inside the window
// (the body reports its start, moves and release) and a file that another program drags over it
// (the application reports the hover and the release, and routes that drop itself) share one drag
// state, which the window holds. Every move hit-tests the pointer against the rectangles the panels
// publish; a release raises at most one outcome: a beat row's sample, the sampler's sample or a
// clip on the timeline. Positions are the window's logical pixels.
QtObject {
    id: routing

    required property Window window
    // Below these the lean is at rest: a hundredth of a degree turns the card's corners by a fiftieth of
    // a pixel, and a speed of a hundredth of a pixel leans it by less.
    readonly property real restLean: 0.01
    readonly property real restSpeed: 0.01
    // What BeatMetrics is made of: published again, once the current event is over, when one changes.
    readonly property var beatRows: [window.beatAnchor, window.beatOpen, Models.watchedCount(BeatSequencerState.rowNames),
                                     window.beatRowsScroll, window.beatRowsShown]

    onBeatRowsChanged: Qt.callLater(routing.publishBeatMetrics)
    Component.onCompleted: publishBeatMetrics()

    function begin(name: string, path: string, caption: string, detail: string, color: color, fromPool: bool) {
        const w = window
        w.dragName = name
        w.dragPath = path
        w.dragCaption = caption
        w.dragDetail = detail
        w.dragColor = color
        w.dragFromPool = fromPool
        w.dragActive = true
        w.dragInited = false
        w.dragTilt = 0
        w.dragShownTilt = 0
        w.dragSpeed = 0
        w.dragSettling = false
    }

    function move(x: real, y: real) {
        const w = window
        w.dragX = Num.f32(x)
        w.dragY = Num.f32(y)
        // The card leans into sideways motion; the first move only sets where the pointer was.
        if (w.dragInited) {
            const d = x - w.dragLastX
            const speed = Math.max(Math.abs(d), w.dragSpeed * 0.8)
            w.dragSpeed = Num.f32(isNaN(speed) ? Math.abs(d) : speed)
            const lean = (d < 0 ? -w.dragSpeed : w.dragSpeed) * 0.45
            w.dragTilt = Num.f32(Math.min(Math.max(lean, -25), 25))
        }
        w.dragLastX = Num.f32(x)
        w.dragInited = true
        w.dragSettling = w.dragTilt !== 0 || w.dragSpeed !== 0 || w.dragShownTilt !== 0

        const tm = TimelineMetrics
        w.dragOverTimeline = overTimeline(x, y)
        w.dragOverSampler = SamplerMetrics.contains(x, y)
        w.dragBeat = Num.f32(DragMath.halfBeatAt(tm.scrollX + x - tm.x, tm.pixelsPerBeat))
        w.dragTrack = DragMath.trackAt(tm.scrollY + y - tm.y, tm.rowHeight, tm.trackCount)
    }

    // One tick of the 8 ms settle timer: the lean decays and the shown lean eases after it. Once all three
    // are too small to see they are set to rest, and the timer stops until a move leans the card again.
    function settle() {
        const w = window
        w.dragTilt = Num.f32(w.dragTilt * 0.8)
        w.dragSpeed = Num.f32(w.dragSpeed * 0.8)
        w.dragShownTilt = Num.f32(w.dragShownTilt + (w.dragTilt - w.dragShownTilt) * 0.7)
        if (Math.abs(w.dragTilt) < restLean && Math.abs(w.dragShownTilt) < restLean && Math.abs(w.dragSpeed) < restSpeed) {
            w.dragTilt = 0
            w.dragSpeed = 0
            w.dragShownTilt = 0
            w.dragSettling = false
        }
    }

    function end() {
        const w = window
        w.debugMessage(report())
        if (w.dragActive && w.dragInited)
            drop()
        w.dragActive = false
        w.dragInited = false
        w.dragTilt = 0
        w.dragShownTilt = 0
        w.dragSpeed = 0
        w.dragSettling = false
        w.dragPath = ""
        w.dragClipId = -1
    }

    function drop() {
        const w = window
        if (w.beatOpen && w.hoverTrack >= 0) {
            // A clip-pool entry carries no file: the row keeps its sample, and the drop ends here.
            if (w.dragPath !== "")
                w.beatSampleDropped(w.dragName, w.hoverTrack, w.dragPath)
        } else if (w.dragOverSampler && w.dragPath !== "") {
            w.samplerSampleDropped(w.dragName, w.dragPath)
        } else if (Models.count(w.trackNames) > 0 && w.dragOverTimeline) {
            w.timelineDrop(w.dragName, w.dragTrack, w.dragBeat, w.dragFromPool, w.dragPath)
        }
    }

    // Only the lanes on screen count as the timeline: not the dock below them, nor what the open beat
    // pop-up covers. A drop elsewhere makes no clip.
    function overTimeline(x: real, y: real): bool {
        const tm = TimelineMetrics
        return DragMath.inside(x, y, tm.x, tm.y, tm.w, tm.h) && !underBeatPopup(x, y)
    }

    function underBeatPopup(x: real, y: real): bool {
        return window.beatOpen && DragMath.inside(x, y, window.beatPopupX, window.beatPopupY, 800, 420)
    }

    // The line every release hands to debugMessage, with the values it was routed by.
    function report(): string {
        const w = window
        const sm = SamplerMetrics
        const bm = BeatMetrics
        return `DRAG-END | beat-open=${w.beatOpen} hover-track=${w.hoverTrack} over-sampler=${w.dragOverSampler}`
            + ` over-timeline=${w.dragOverTimeline} active=${w.dragActive} inited=${w.dragInited}`
            + ` pos=(${w.dragX},${w.dragY}) SM.vis=${sm.visible} SM=(${sm.x},${sm.y},${sm.w},${sm.h})`
            + ` BM.vis=${bm.visible} rows-y=${bm.rowsY} row-h=${bm.rowH} n=${bm.n}`
    }

    // Where the beat pop-up's rows are, for the application's routing of files from other programs:
    // the panel's rectangle, and rows of 30 px under its 96 px of header and captions, as far as they
    // are scrolled and shown. The row count is read as a binding sees it, so that rows added or removed
    // publish again.
    function publishBeatMetrics() {
        const anchor = window.beatAnchor
        BeatMetrics.x = anchor.x
        BeatMetrics.y = anchor.y
        BeatMetrics.w = 800
        BeatMetrics.h = 396
        BeatMetrics.rowsY = Num.f32(anchor.y + 63 + 33)
        BeatMetrics.rowH = 30
        BeatMetrics.n = Models.watchedCount(BeatSequencerState.rowNames)
        BeatMetrics.rowsScroll = window.beatRowsScroll
        BeatMetrics.rowsShown = window.beatRowsShown
        BeatMetrics.visible = window.beatOpen
    }

    // The track and the unsnapped beat under a window point, from the window's own view state.
    function positionAt(x: real, y: real): var {
        const w = window
        const origin = w.timelineOrigin
        return {
            track: DragMath.trackAt(w.scrollY + y - (origin.y + 25), w.zoomY * 64, Models.count(w.trackNames)),
            beat: Num.f32(DragMath.beatAt(w.scrollX + x - origin.x, w.zoomX * 40))
        }
    }
}

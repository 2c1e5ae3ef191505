import QtQuick
import "Num.js" as Num
import "DragMath.js" as DragMath
import "Models.js" as Models
import Zorvi.markup

// Where a dragged audio item lands. A clip-pool entry or an explorer file dragged inside the window
// (the body reports its start, moves and release) and a file that another program drags over it
// (the application reports the hover and the release, and routes that drop itself) share one drag
// state: what the body's card shows is the body's (Workspace), the rest is here, and the window aliases
// both. Every move hit-tests the pointer against the rectangles the panels publish; a release raises at
// most one outcome: a beat row's sample, the sampler's sample or a clip on the timeline. The window
// binds down where its beat pop-up stands. Positions are the window's logical pixels.
QtObject {
    id: routing

    required property MainWindowCallbacks window
    required property Workspace workspace
    property bool dragOverSampler: false
    property string dragPath: ""
    property real dragLastX: 0
    property real dragSpeed: 0
    property real dragTilt: 0
    property bool dragSettling: false       // the lean is still easing toward rest
    // The beat pop-up's frame (its top-left), where its panel stands, and what the panel says.
    property real beatPopupX: 0
    property real beatPopupY: 0
    property point beatAnchor: Qt.point(0, 0)
    property int hoverTrack: -1
    property real beatRowsScroll: 0
    property real beatRowsShown: Infinity
    // Below these the lean is at rest: a hundredth of a degree turns the card's corners by a fiftieth of
    // a pixel, and a speed of a hundredth of a pixel leans it by less.
    readonly property real restLean: 0.01
    readonly property real restSpeed: 0.01
    // What BeatMetrics is made of: published again, once the current event is over, when one changes.
    readonly property var beatRows: [beatAnchor, workspace.beatOpen, Models.watchedCount(BeatSequencerState.rowNames),
                                     beatRowsScroll, beatRowsShown]

    onBeatRowsChanged: publishLater.schedule()
    property Later publishLater: Later { onTriggered: routing.publishBeatMetrics() }
    Component.onCompleted: publishBeatMetrics()

    function begin(name: string, path: string, caption: string, detail: string, color: color, fromPool: bool) {
        workspace.dragName = name
        routing.dragPath = path
        workspace.dragCaption = caption
        workspace.dragDetail = detail
        workspace.dragLength = 0
        workspace.dragColor = color
        workspace.dragFromPool = fromPool
        workspace.dragActive = true
        workspace.dragInited = false
        routing.dragTilt = 0
        workspace.dragShownTilt = 0
        routing.dragSpeed = 0
        routing.dragSettling = false
    }

    function move(x: real, y: real) {
        workspace.dragX = Num.f32(x)
        workspace.dragY = Num.f32(y)
        // The card leans into sideways motion; the first move only sets where the pointer was.
        if (workspace.dragInited) {
            const d = x - routing.dragLastX
            const speed = Math.max(Math.abs(d), routing.dragSpeed * 0.8)
            routing.dragSpeed = Num.f32(isNaN(speed) ? Math.abs(d) : speed)
            const lean = (d < 0 ? -routing.dragSpeed : routing.dragSpeed) * 0.45
            routing.dragTilt = Num.f32(Math.min(Math.max(lean, -25), 25))
        }
        routing.dragLastX = Num.f32(x)
        workspace.dragInited = true
        routing.dragSettling = routing.dragTilt !== 0 || routing.dragSpeed !== 0 || workspace.dragShownTilt !== 0

        const tm = TimelineMetrics
        workspace.dragOverTimeline = overTimeline(x, y)
        const cover = tm.coverAt(x, y)
        routing.dragOverSampler = cover === 1 || (cover < 0 && SamplerMetrics.contains(x, y))
        workspace.dragBeat = Num.f32(DragMath.halfBeatAt(tm.scrollX + x - tm.x, tm.pixelsPerBeat))
        workspace.dragTrack = DragMath.trackAt(tm.scrollY + y - tm.y, tm.rowHeight, tm.trackCount)
    }

    // One tick of the 8 ms settle timer: the lean decays and the shown lean eases after it. Once all three
    // are too small to see they are set to rest, and the timer stops until a move leans the card again.
    function settle() {
        routing.dragTilt = Num.f32(routing.dragTilt * 0.8)
        routing.dragSpeed = Num.f32(routing.dragSpeed * 0.8)
        workspace.dragShownTilt = Num.f32(workspace.dragShownTilt + (routing.dragTilt - workspace.dragShownTilt) * 0.7)
        if (Math.abs(routing.dragTilt) < restLean && Math.abs(workspace.dragShownTilt) < restLean && Math.abs(routing.dragSpeed) < restSpeed) {
            routing.dragTilt = 0
            routing.dragSpeed = 0
            workspace.dragShownTilt = 0
            routing.dragSettling = false
        }
    }

    function end() {
        window.debugMessage(report())
        if (workspace.dragActive && workspace.dragInited)
            drop()
        workspace.dragActive = false
        workspace.dragInited = false
        routing.dragTilt = 0
        workspace.dragShownTilt = 0
        routing.dragSpeed = 0
        routing.dragSettling = false
        routing.dragPath = ""
        workspace.dragClipId = -1
    }

    function drop() {
        const covered = TimelineMetrics.coverAt(workspace.dragX, workspace.dragY) >= 0
        if (workspace.beatOpen && routing.hoverTrack >= 0 && !covered) {
            // A clip-pool entry carries no file: the row keeps its sample, and the drop ends here.
            if (routing.dragPath !== "")
                window.beatSampleDropped(workspace.dragName, routing.hoverTrack, routing.dragPath)
        } else if (routing.dragOverSampler && routing.dragPath !== "") {
            window.samplerSampleDropped(workspace.dragName, routing.dragPath)
        } else if (Models.count(workspace.trackNames) > 0 && workspace.dragOverTimeline) {
            window.timelineDrop(workspace.dragName, workspace.dragTrack, workspace.dragBeat, workspace.dragFromPool, routing.dragPath)
        }
    }

    // Only the lanes on screen count as the timeline: not the dock below them, nor what the open beat
    // pop-up covers. A drop elsewhere makes no clip.
    function overTimeline(x: real, y: real): bool {
        return TimelineMetrics.contains(x, y) && !underBeatPopup(x, y)
    }

    function underBeatPopup(x: real, y: real): bool {
        return workspace.beatOpen && DragMath.inside(x, y, routing.beatPopupX, routing.beatPopupY, 800, 420)
    }

    // The line every release hands to debugMessage, with the values it was routed by.
    function report(): string {
        const sm = SamplerMetrics
        const bm = BeatMetrics
        return `DRAG-END | beat-open=${workspace.beatOpen} hover-track=${routing.hoverTrack} over-sampler=${routing.dragOverSampler}`
            + ` over-timeline=${workspace.dragOverTimeline} active=${workspace.dragActive} inited=${workspace.dragInited}`
            + ` pos=(${workspace.dragX},${workspace.dragY}) SM.vis=${sm.visible} SM=(${sm.x},${sm.y},${sm.w},${sm.h})`
            + ` BM.vis=${bm.visible} rows-y=${bm.rowsY} row-h=${bm.rowH} n=${bm.n}`
    }

    // Where the beat pop-up's rows are, for the application's routing of files from other programs:
    // the panel's rectangle, and rows of 30 px under its 96 px of header and captions, as far as they
    // are scrolled and shown. The row count is read as a binding sees it, so that rows added or removed
    // publish again.
    function publishBeatMetrics() {
        const anchor = routing.beatAnchor
        BeatMetrics.x = anchor.x
        BeatMetrics.y = anchor.y
        BeatMetrics.w = 800
        BeatMetrics.h = 396
        BeatMetrics.rowsY = Num.f32(anchor.y + 63 + 33)
        BeatMetrics.rowH = 30
        BeatMetrics.n = Models.watchedCount(BeatSequencerState.rowNames)
        BeatMetrics.rowsScroll = routing.beatRowsScroll
        BeatMetrics.rowsShown = routing.beatRowsShown
        BeatMetrics.visible = workspace.beatOpen
    }

    // The track and the unsnapped beat under a window point, from the window's own view state.
    function positionAt(x: real, y: real): var {
        const origin = workspace.timelineOrigin
        return {
            track: DragMath.trackAt(workspace.scrollY + y - (origin.y + 25), workspace.zoomY * 64, Models.count(workspace.trackNames)),
            beat: Num.f32(DragMath.beatAt(workspace.scrollX + x - origin.x, workspace.zoomX * 40))
        }
    }
}

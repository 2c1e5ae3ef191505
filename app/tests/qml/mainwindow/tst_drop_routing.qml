import QtQuick
import QtTest
import Zorvi

// In-window drags: the hit tests of every move, the one outcome of a release, the card's motion and
// the window point to track and beat that the application asks for.
TestCase {
    id: testCase
    name: "DropRouting"

    Component {
        id: windowComponent
        MainWindow {}
    }
    SignalSpy { id: beatSpy; signalName: "beatSampleDropped" }
    SignalSpy { id: samplerSpy; signalName: "samplerSampleDropped" }
    SignalSpy { id: timelineSpy; signalName: "timelineDrop" }
    SignalSpy { id: debugSpy; signalName: "debugMessage" }

    property var win: null

    // The lanes: x 200 … 1000, rows from y 125 down to 525, 40 px per beat, 64 px per row, 4 tracks. The
    // window publishes its own layout when it changes: these are written once its publishes are over,
    // and no test lets the event loop run between them and its drags.
    function init() {
        win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        wait(0)
        TimelineMetrics.x = 200
        TimelineMetrics.y = 125
        TimelineMetrics.w = 800
        TimelineMetrics.h = 400
        TimelineMetrics.pixelsPerBeat = 40
        TimelineMetrics.rowHeight = 64
        TimelineMetrics.trackCount = 4
        TimelineMetrics.scrollX = 0
        TimelineMetrics.scrollY = 0
        SamplerMetrics.visible = false
        for (const spy of [beatSpy, samplerSpy, timelineSpy, debugSpy]) {
            spy.target = win
            spy.clear()
        }
    }

    function cleanup() {
        SamplerMetrics.visible = false
        BeatMetrics.visible = false
    }

    // `hover`: the beat row the panel's hover tick found under the pointer (it resets when a drag
    // starts, so it is set once the drag is under way).
    function drag(name, path, fromPool, points, hover) {
        win.beginDrag(name, path, "", "", "#00c853", fromPool)
        for (const [x, y] of points)
            win.dragMoved(x, y)
        const panel = findChild(win.contentItem, "beatPopup")  // built once the pop-up was open
        if (hover !== undefined && panel)
            panel.hoverTrack = hover
        win.dragEnded()
    }

    function outcome() {
        const fired = []
        if (beatSpy.count)
            fired.push(["beat"].concat(Array.from(beatSpy.signalArguments[0])))
        if (samplerSpy.count)
            fired.push(["sampler"].concat(Array.from(samplerSpy.signalArguments[0])))
        if (timelineSpy.count)
            fired.push(["timeline"].concat(Array.from(timelineSpy.signalArguments[0])))
        return fired
    }

    function test_release_data() {
        const kick = "/samples/kick.wav"
        return [
            { tag: "over a beat row", beatOpen: true, hover: 2, path: kick, at: [400, 300],
              fired: [["beat", "kick", 2, kick]] },
            { tag: "a beat row wins over the sampler and the timeline", beatOpen: true, hover: 0, sampler: true,
              path: kick, at: [600, 300], fired: [["beat", "kick", 0, kick]] },
            { tag: "a pool entry over a beat row changes nothing", beatOpen: true, hover: 1, path: "",
              at: [400, 300], fired: [] },
            { tag: "pop-up open but no row: on to the sampler", beatOpen: true, hover: -1, sampler: true,
              path: kick, at: [1100, 300], fired: [["sampler", "kick", kick]] },
            { tag: "the sampler's zone", sampler: true, path: kick, at: [600, 300], fired: [["sampler", "kick", kick]] },
            { tag: "a pool entry over the sampler falls to the timeline", sampler: true, path: "", fromPool: true,
              at: [600, 300], fired: [["timeline", "kick", 2, 10, true, ""]] },
            { tag: "the timeline", path: kick, at: [600, 300], fired: [["timeline", "kick", 2, 10, false, kick]] },
            { tag: "the lanes' right edge counts", path: kick, at: [1000, 125], fired: [["timeline", "kick", 0, 20, false, kick]] },
            { tag: "below the last track, still in the lanes", path: kick, at: [600, 500],
              fired: [["timeline", "kick", 3, 10, false, kick]] },
            { tag: "below the lanes, over the dock", path: kick, at: [600, 526], fired: [] },
            { tag: "under the open pop-up but over no row", beatOpen: true, hover: -1, path: kick, at: [600, 300],
              fired: [] },
            { tag: "left of the lanes", path: kick, at: [199, 300], fired: [] },
            { tag: "no tracks", noTracks: true, path: kick, at: [600, 300], fired: [] },
        ]
    }

    function test_release(data) {
        // The sampler's zone, where a test puts it, overlaps the lanes and the pop-up's frame.
        SamplerMetrics.x = 500
        SamplerMetrics.y = 250
        SamplerMetrics.w = 600
        SamplerMetrics.h = 100
        SamplerMetrics.visible = data.sampler === true
        win.beatOpen = data.beatOpen === true
        if (data.noTracks)
            win.trackNames = []
        drag("kick", data.path, data.fromPool === true, [[550, 320], data.at], data.hover === undefined ? -1 : data.hover)
        compare(outcome(), data.fired)
        compare(debugSpy.count, 1)
    }

    // A row of the docked clip pool dragged onto the lanes: the drop names the clip it carries, so the
    // application places a copy of that clip; a pattern or a file carries none.
    function test_a_pool_clip_drop_carries_its_clip() {
        const list = findChild(win.contentItem, "dockedClipPool")
        let row = null
        const clipList = findChild(list, "clipList")
        clipList.forceLayout()
        for (let i = 0; i < clipList.count; ++i)
            if (clipList.itemAtIndex(i) && clipList.itemAtIndex(i).title === "Bass A")
                row = clipList.itemAtIndex(i)
        verify(row)
        let carried = null
        win.timelineDrop.connect(() => carried = win.dragClipId)
        row.dragStarted(row.title, row.position, row.length, row.stripColor, row.isMidi)
        compare(win.dragClipId, 1)
        list.dragMoved(550, 320)
        row.dragEnded()
        compare(outcome(), [["timeline", "Bass A", 3, 9, true, ""]])
        compare(carried, 1, "read while the drop is handled")
        compare(win.dragClipId, -1, "and cleared with the drag")
        timelineSpy.clear()
        BeatSequencerState.patternNames = ["Fill"]
        list.dragClipId = 1
        const patternList = findChild(list, "patternList")
        patternList.forceLayout()
        const pattern = patternList.itemAtIndex(0)
        verify(pattern)
        pattern.dragStarted("Fill", "", "4", Theme.accent, true)
        win.dragMoved(550, 320)
        pattern.dragEnded()
        compare([outcome(), carried], [[["timeline", "Fill", 3, 9, true, ""]], -1])
        BeatSequencerState.patternNames = []
        drag("kick", "/samples/kick.wav", false, [[550, 320]])
        compare(carried, -1, "a file carries none")
    }

    function test_a_release_without_a_move_routes_nothing() {
        win.beginDrag("kick", "/samples/kick.wav", "", "", "#00c853", false)
        win.dragEnded()
        compare(outcome(), [])
        compare(debugSpy.count, 1)
        verify(debugSpy.signalArguments[0][0].startsWith("DRAG-END | beat-open=false hover-track=-1"))
        verify(debugSpy.signalArguments[0][0].includes(" active=true inited=false "))
    }

    function test_every_release_reports_and_resets() {
        win.beginDrag("loop", "/a/loop.wav", "1.1", "4 beats", "#ff0000", true)
        win.dragMoved(400, 300)
        win.dragMoved(420, 300)
        verify(win.dragSpeed > 0)
        win.dragEnded()
        compare([win.dragActive, win.dragInited, win.dragSpeed, win.dragTilt, win.dragShownTilt, win.dragPath],
                [false, false, 0, 0, 0, ""])
        compare([win.dragName, win.dragCaption, win.dragDetail, win.dragX, win.dragY], ["loop", "1.1", "4 beats", 420, 300])
        compare(debugSpy.signalArguments[0][0],
                "DRAG-END | beat-open=false hover-track=-1 over-sampler=false over-timeline=true active=true"
                + " inited=true pos=(420,300) SM.vis=false SM=(" + SamplerMetrics.x + "," + SamplerMetrics.y + ","
                + SamplerMetrics.w + "," + SamplerMetrics.h + ") BM.vis=false rows-y=" + BeatMetrics.rowsY
                + " row-h=30 n=" + BeatMetrics.n)
        win.dragEnded()
        compare(debugSpy.count, 2, "one line for every release, drag or not")
    }

    function test_beat_and_track_under_a_move_data() {
        return [
            { tag: "2.74 beats in", x: 200 + 2.74 * 40, y: 125, beat: 2.5, track: 0 },
            { tag: "2.75 beats in", x: 200 + 2.75 * 40, y: 125, beat: 3, track: 0 },
            { tag: "left of the lanes", x: 100, y: 200, beat: 0, track: 1 },
            { tag: "scrolled", x: 220, y: 130, scrollX: 80, scrollY: 128, beat: 2.5, track: 2 },
            { tag: "above the rows", x: 300, y: 0, beat: 2.5, track: 0 },
            { tag: "far below the rows", x: 300, y: 5000, beat: 2.5, track: 3 },
            { tag: "zero zoom", x: 200, y: 125, pixelsPerBeat: 0, rowHeight: 0, beat: 0, track: 0 },
            { tag: "zero zoom below the top", x: 300, y: 200, pixelsPerBeat: 0, rowHeight: 0, beat: 0, track: 3 },
        ]
    }

    function test_beat_and_track_under_a_move(data) {
        TimelineMetrics.scrollX = data.scrollX || 0
        TimelineMetrics.scrollY = data.scrollY || 0
        if (data.pixelsPerBeat !== undefined) {
            TimelineMetrics.pixelsPerBeat = data.pixelsPerBeat
            TimelineMetrics.rowHeight = data.rowHeight
        }
        win.beginDrag("kick", "", "", "", "#00c853", true)
        win.dragMoved(data.x, data.y)
        compare(win.dragBeat, data.beat)
        compare(win.dragTrack, data.track)
    }

    function test_the_card_leans_into_sideways_motion() {
        win.beginDrag("kick", "", "", "", "#00c853", true)
        win.dragMoved(100, 300)
        compare([win.dragSpeed, win.dragTilt], [0, 0], "the first move only sets where the pointer was")
        win.dragMoved(120, 300)
        compare([win.dragSpeed, win.dragTilt], [20, 9])
        win.dragMoved(90, 300)
        compare([win.dragSpeed, win.dragTilt], [30, -13.5])
        // The shown lean passes 10 degrees for only a few 8 ms ticks, too briefly for polling on a
        // loaded machine: keep the highest value it showed instead.
        let highest = 0
        const note = () => { highest = Math.max(highest, win.dragShownTilt) }
        win.dragShownTiltChanged.connect(note)
        win.dragMoved(1000, 300)
        compare(win.dragTilt, 25)
        tryVerify(() => highest > 10, 30000, "eases after the lean")
        win.dragShownTiltChanged.disconnect(note)
        tryVerify(() => win.dragTilt < 1, 30000, "the lean decays")
        win.dragEnded()
        const settled = win.dragShownTilt
        wait(30)
        compare(win.dragShownTilt, settled, "no settling once the drag ended")
    }

    // Once the lean has come to rest the settle timer stops, while the drag goes on; a move that leans the
    // card starts it again, one that does not leaves it asleep.
    function test_the_lean_comes_to_rest_and_the_timer_sleeps() {
        const timer = findChild(win, "dragSettleTimer")
        verify(timer)
        win.beginDrag("kick", "", "", "", "#00c853", true)
        win.dragMoved(100, 300)
        compare(timer.running, false, "the first move leans nothing")
        win.dragMoved(140, 300)
        compare(timer.running, true)
        tryCompare(timer, "running", false, 30000)
        compare([win.dragTilt, win.dragSpeed, win.dragShownTilt, win.dragActive], [0, 0, 0, true])
        win.dragMoved(140, 360)
        compare(timer.running, false, "straight down: no lean")
        win.dragMoved(100, 360)
        compare(timer.running, true)
        win.dragEnded()
        compare(timer.running, false)
    }

    function test_a_new_drag_replaces_the_payload() {
        win.beginDrag("a", "/a.wav", "", "", "#00c853", false)
        win.dragMoved(600, 300)
        win.beginDrag("b", "/b.wav", "", "", "#00c853", false)
        compare([win.dragActive, win.dragInited, win.dragName, win.dragPath], [true, false, "b", "/b.wav"])
        win.dragEnded()
        compare(outcome(), [], "begun again, not moved since")
    }

    function test_timeline_position_at_data() {
        return [
            { tag: "unsnapped beat", x: 110, y: 25 + 64 * 2.5, track: 2, beat: 2.75 },
            { tag: "scrolled", x: 10, y: 30, scrollX: 100, scrollY: 64, track: 1, beat: 2.75 },
            { tag: "before the first beat and row", x: -50, y: 0, track: 0, beat: 0 },
            { tag: "below the last track", x: 0, y: 2000, track: 3, beat: 0 },
            { tag: "zoomed", x: 80, y: 25 + 128, zoomX: 2, zoomY: 2, track: 1, beat: 1 },
            { tag: "zero zoom", x: 80, y: 100, zoomX: 0, zoomY: 0, track: 3, beat: 0 },
            { tag: "zero zoom at the rows' top", x: 0, y: 25, zoomX: 0, zoomY: 0, track: 0, beat: 0 },
            { tag: "no tracks", x: 80, y: 500, noTracks: true, track: 0, beat: 2 },
        ]
    }

    function test_timeline_position_at(data) {
        win.scrollX = data.scrollX || 0
        win.scrollY = data.scrollY || 0
        win.zoomX = data.zoomX === undefined ? 1 : data.zoomX
        win.zoomY = data.zoomY === undefined ? 1 : data.zoomY
        if (data.noTracks)
            win.trackNames = []
        // The points are taken from the lanes' window origin: x from their left edge, y from the canvas top.
        const origin = win.timelineOrigin
        const at = win.timelinePositionAt(origin.x + data.x, origin.y + data.y)
        compare([at.track, at.beat], [data.track, data.beat])
        compare(outcome(), [], "asking changes nothing")
    }
}

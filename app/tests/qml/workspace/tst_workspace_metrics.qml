import QtQuick
import QtTest
import Zorvi

// Where the body's parts are, as the main window publishes them for the drop routing and the cursors:
// the lanes, the sampler's zone, the sampler's texts and the canvas's rectangle, each time they change
// and only then; and the snap switch, which reaches the clip drag without waiting for any of it.
TestCase {
    id: testCase
    name: "WorkspaceMetrics"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {}
    }
    SignalSpy { id: rectSpy; signalName: "canvasRectChanged" }

    property var win: null

    function init() {
        win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        rectSpy.target = win
        wait(0)  // what the window published while it was being made
        rectSpy.clear()
    }

    function cleanup() {
        SamplerMetrics.visible = false
        ArrangementDrag.snap = true
    }

    function part(name) {
        return findChild(win.contentItem, name)
    }

    // The window at its preferred 1380 × 880: the canvas stands at x 230 + 200 + 5 under the 66 px of
    // the two bars, 1380 − 540 − 205 = 635 px wide, and as tall as the body's 792 px without the dock.
    function test_the_timeline_metrics() {
        const tm = TimelineMetrics
        tryCompare(tm, "x", 435, 30000)
        compare([tm.x, tm.y, tm.w, tm.h], [435, 91, 635, 767])
        win.zoomX = 2
        win.zoomY = 1.5
        win.scrollX = 120
        win.scrollY = 32
        win.trackNames = ["A", "B", "C"]
        tryCompare(tm, "trackCount", 3, 30000)
        compare([tm.x, tm.y, tm.w, tm.h], [435, 91, 635, 767])
        compare([tm.canvasY, tm.rulerHeight], [66, 25])
        compare([tm.pixelsPerBeat, tm.rowHeight, tm.scrollX, tm.scrollY, tm.trackCount], [80, 96, 120, 32, 3])

        win.panelOpen = true
        tryCompare(tm, "h", 792 - 220 - 25, 30000, "only the lanes above the dock")
    }

    // Rows added to or removed from a list model are counted, though the property holds the same model.
    function test_the_track_count_follows_a_models_rows() {
        const names = Qt.createQmlObject("import QtQuick; ListModel { ListElement { n: \"A\" } }", testCase)
        win.trackNames = names
        tryCompare(TimelineMetrics, "trackCount", 1, 30000)
        names.append({ n: "B" })
        tryCompare(TimelineMetrics, "trackCount", 2, 30000)
        names.clear()
        tryCompare(TimelineMetrics, "trackCount", 0, 30000)
        names.destroy()
    }

    function test_the_sampler_zone_and_texts() {
        win.panelOpen = true
        win.activePanel = 0
        win.samplerSampleName = "kick.wav"
        win.samplerSamplePath = "/s/kick.wav"
        win.samplerSampleDetail = "0.50s"
        win.samplerHasSample = true
        tryCompare(SamplerInfo, "sampleName", "kick.wav", 30000)
        compare([SamplerMetrics.x, SamplerMetrics.y, SamplerMetrics.w, SamplerMetrics.h], [230, 66 + 792 - 215, 840, 215])
        compare(SamplerMetrics.visible, false, "the mixer's page is no drop zone")
        compare([SamplerInfo.sampleName, SamplerInfo.samplePath, SamplerInfo.sampleDetail, SamplerInfo.hasSample],
                ["kick.wav", "/s/kick.wav", "0.50s", true])
        win.activePanel = 1
        tryCompare(SamplerMetrics, "visible", true, 30000)
        win.panelOpen = false
        tryCompare(SamplerMetrics, "visible", false, 30000)
    }

    function test_the_snap_switch_reaches_the_clip_drag() {
        part("headerBar").snapEnabled = false
        compare(win.snapEnabled, false)
        compare(ArrangementDrag.snap, false, "at once, through the canvas")
        part("headerBar").snapEnabled = true
        compare(ArrangementDrag.snap, true)
    }

    // The whole canvas, its 25 px ruler included: the tool cursors apply over all of it. It is raised
    // once for each change of the canvas (several changes within one event, once), never while nothing
    // moves; asked for, it comes again as it stands.
    function test_the_canvas_rectangle_when_it_changes() {
        const workspace = part("workspace")
        workspace.tracksWidth = 250
        tryCompare(rectSpy, "count", 1, 30000)
        compare(Array.from(rectSpy.signalArguments[0]), [485, 66, 585, 792])
        workspace.tracksWidth = 260
        workspace.tracksWidth = 270
        tryCompare(rectSpy, "count", 2, 30000)
        compare(Array.from(rectSpy.signalArguments[1]), [505, 66, 565, 792])
        win.samplerSampleName = "kick.wav"  // published, but the canvas did not move
        tryCompare(SamplerInfo, "sampleName", "kick.wav", 30000)
        compare(rectSpy.count, 2, "nothing raised while the canvas stays")
        win.reportCanvasRect()
        compare(rectSpy.count, 3)
        compare(Array.from(rectSpy.signalArguments[2]), [505, 66, 565, 792])
    }
}

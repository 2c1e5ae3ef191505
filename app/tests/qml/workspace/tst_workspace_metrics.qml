import QtQuick
import QtTest
import Zorvi

// The body's 50 ms tick in the main window: where the lanes and the sampler's zone are, the
// sampler's texts and the lanes' rectangle for the cursors, on every tick; and the snap switch,
// which reaches the clip drag without waiting for one.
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
        rectSpy.clear()
    }

    function cleanup() {
        SamplerMetrics.visible = false
        ArrangementDrag.snap = true
    }

    // Waits for the tick after the current one, so that every value written before is published.
    function nextTick() {
        const count = rectSpy.count
        tryVerify(() => rectSpy.count >= count + 2, 30000)
    }

    // The window at its preferred 1380 × 880: the canvas stands at x 230 + 200 + 5 under the 66 px of
    // the two bars, 1380 − 540 − 205 = 635 px wide, and as tall as the body's 792 px without the dock.
    function test_the_timeline_metrics() {
        win.zoomX = 2
        win.zoomY = 1.5
        win.scrollX = 120
        win.scrollY = 32
        win.trackNames = ["A", "B", "C"]
        nextTick()
        const tm = TimelineMetrics
        compare([tm.x, tm.y, tm.w, tm.h], [435, 91, 635, 767])
        compare([tm.canvasY, tm.rulerHeight], [66, 25])
        compare([tm.pixelsPerBeat, tm.rowHeight, tm.scrollX, tm.scrollY, tm.trackCount], [80, 96, 120, 32, 3])

        win.panelOpen = true
        nextTick()
        compare(tm.h, 792 - 220 - 25, "only the lanes above the dock")
    }

    function test_the_sampler_zone_and_texts() {
        win.panelOpen = true
        win.activePanel = 0
        win.samplerSampleName = "kick.wav"
        win.samplerSamplePath = "/s/kick.wav"
        win.samplerSampleDetail = "0.50s"
        win.samplerHasSample = true
        nextTick()
        compare([SamplerMetrics.x, SamplerMetrics.y, SamplerMetrics.w, SamplerMetrics.h], [230, 66 + 792 - 215, 840, 215])
        compare(SamplerMetrics.visible, false, "the mixer's page is no drop zone")
        compare([SamplerInfo.sampleName, SamplerInfo.samplePath, SamplerInfo.sampleDetail, SamplerInfo.hasSample],
                ["kick.wav", "/s/kick.wav", "0.50s", true])
        win.activePanel = 1
        nextTick()
        compare(SamplerMetrics.visible, true)
        win.panelOpen = false
        nextTick()
        compare(SamplerMetrics.visible, false)
    }

    function test_the_snap_switch_reaches_the_clip_drag() {
        part("headerBar").snapEnabled = false
        compare(win.snapEnabled, false)
        compare(ArrangementDrag.snap, false, "at once, through the canvas")
        nextTick()
        compare(ArrangementDrag.snap, false)
        part("headerBar").snapEnabled = true
        nextTick()
        compare(ArrangementDrag.snap, true)
    }

    function part(name) {
        return findChild(win.contentItem, name)
    }

    // The whole canvas, its 25 px ruler included: the tool cursors apply over all of it.
    function test_the_canvas_rectangle_on_every_tick() {
        tryVerify(() => rectSpy.count >= 3, 30000)
        for (const args of rectSpy.signalArguments)
            compare(Array.from(args), [435, 66, 635, 792], "the same rectangle, whether or not it moved")
        part("workspace").tracksWidth = 250
        const count = rectSpy.count
        tryVerify(() => rectSpy.count > count, 30000)
        compare(Array.from(rectSpy.signalArguments[rectSpy.count - 1]), [485, 66, 585, 792])
    }
}

import QtQuick
import QtTest
import Zorvi

// Where a drag may land, over the whole window: a file dropped and a clip let go at every point of a
// grid over every panel the window shows (with the dock open on each of its pages, and with the beat
// pop-up open, and with floating windows in front) make a clip only over the lanes the user sees,
// the arrangement canvas under its ruler, outside the pop-up's frame and outside every floating
// window; a file let go over the floating sampler becomes its sample and over any other floating
// window does nothing. A failure names the panel under the point, found in the window's own item tree.
TestCase {
    id: testCase
    name: "ReleaseSweep"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow { width: 1600; height: 900 }
    }
    SignalSpy { id: timelineSpy; signalName: "timelineDrop" }
    SignalSpy { id: samplerSpy; signalName: "samplerSampleDropped" }
    SignalSpy { id: beatSpy; signalName: "beatSampleDropped" }

    // The deepest visible item with a name under a window point, of those smaller than the window (a
    // layer over all of it names no panel): the panel a failure names.
    function panelAt(item, x, y) {
        const whole = item.Window.window && item.width >= item.Window.width && item.height >= item.Window.height
        let found = item.objectName !== "" && !whole ? item.objectName : ""
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || child.width <= 0 || child.height <= 0)
                continue
            const p = child.mapFromItem(null, x, y)
            if (p.x >= 0 && p.y >= 0 && p.x <= child.width && p.y <= child.height) {
                const inner = panelAt(child, x, y)
                if (inner !== "")
                    found = inner
            }
        }
        return found
    }

    function test_only_the_visible_lanes_take_a_release_data() {
        return [
            { tag: "dock closed", panelOpen: false, page: 0, beatOpen: false },
            { tag: "mixer docked", panelOpen: true, page: 0, beatOpen: false },
            { tag: "sampler docked", panelOpen: true, page: 1, beatOpen: false },
            { tag: "piano roll docked", panelOpen: true, page: 2, beatOpen: false },
            { tag: "beat pop-up open", panelOpen: true, page: 0, beatOpen: true },
            // Floating windows where the user put them: over the lanes, over the dock, overlapping.
            { tag: "floating mixer", panelOpen: true, page: 1, beatOpen: false,
              covers: [{ x: 500, y: 200, width: 640, height: 400, kind: 0 }] },
            { tag: "floating sampler", panelOpen: true, page: 0, beatOpen: false,
              covers: [{ x: 300, y: 300, width: 640, height: 400, kind: 1 }] },
            { tag: "floating piano roll", panelOpen: false, page: 0, beatOpen: false,
              covers: [{ x: 700, y: 120, width: 640, height: 400, kind: 2 }] },
            { tag: "all three floating", panelOpen: true, page: 2, beatOpen: false,
              covers: [{ x: 900, y: 150, width: 640, height: 400, kind: 2 },
                       { x: 260, y: 180, width: 640, height: 400, kind: 1 },
                       { x: 600, y: 500, width: 640, height: 380, kind: 0 }] },
            { tag: "floating sampler over the beat pop-up", panelOpen: true, page: 0, beatOpen: true,
              covers: [{ x: 100, y: 150, width: 640, height: 400, kind: 1 }] },
        ]
    }

    function test_only_the_visible_lanes_take_a_release(data) {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        win.trackNames = ["A", "B", "C", "D"]
        win.panelOpen = data.panelOpen
        win.activePanel = data.page
        win.beatOpen = data.beatOpen
        const covers = data.covers ?? []
        win.floatingCovers = covers
        const canvas = findChild(win.contentItem, "arrangementCanvas")
        verify(canvas)
        // The window publishes the lanes' geometry on its own clock: wait until it matches the canvas.
        const lanes = () => {
            const top = canvas.mapToItem(null, 0, 25)
            return { x: top.x, y: top.y, w: canvas.width, h: canvas.height - 25 }
        }
        tryVerify(() => Math.abs(TimelineMetrics.x - lanes().x) < 1 && Math.abs(TimelineMetrics.y - lanes().y) < 1
                  && Math.abs(TimelineMetrics.h - lanes().h) < 1 && TimelineMetrics.w > 0, 30000)
        const popup = findChild(win.contentItem, "beatPopup")
        const l = lanes()
        timelineSpy.target = win
        samplerSpy.target = win
        beatSpy.target = win
        // The floating window in front of a point, the topmost (the first listed): -1 for none.
        const coverAt = (x, y) => {
            for (const c of covers)
                if (x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height)
                    return c.kind
            return -1
        }
        let wrong = []
        for (let x = 4; x < win.width; x += 48) {
            for (let y = 4; y < win.height; y += 48) {
                const cover = coverAt(x, y)
                const inLanes = x >= l.x && x <= l.x + l.w && y >= l.y && y <= l.y + l.h && cover < 0
                let visible = inLanes
                if (visible && data.beatOpen && popup) {
                    // The pop-up's frame: its panel and the title bar above it, where the panel's
                    // holder stands in the frame.
                    const p = popup.mapFromItem(null, x, y)
                    const bar = popup.parent.y
                    visible = !(p.x >= 0 && p.y >= -bar && p.x <= popup.width && p.y <= popup.height)
                }
                // A clip let go here lands only over the lanes (no clip drag starts under the pop-up,
                // whose blocker takes the press).
                if (TimelineMetrics.contains(x, y) !== inLanes)
                    wrong.push(`clip at (${x}, ${y}) over ${panelAt(win.contentItem, x, y)}`)
                // A file dropped here makes a clip only over the lanes.
                timelineSpy.clear()
                samplerSpy.clear()
                beatSpy.clear()
                win.beginDrag("kick", "/s/kick.wav", "", "", "#00c853", false)
                win.dragMoved(x, y)
                win.dragEnded()
                const over = cover >= 0 ? `floating window ${cover}` : panelAt(win.contentItem, x, y)
                if ((timelineSpy.count === 1) !== visible)
                    wrong.push(`file at (${x}, ${y}) over ${over}`)
                // In front of the lanes, the sampler takes the file and the other windows nothing.
                if (cover >= 0 && (samplerSpy.count !== (cover === 1 ? 1 : 0) || beatSpy.count !== 0))
                    wrong.push(`file at (${x}, ${y}) over ${over}: sampler ${samplerSpy.count}, beat ${beatSpy.count}`)
            }
        }
        compare(wrong.slice(0, 8).join("; "), "")
    }
}

import QtQuick
import QtTest
import Zorvi

// Where a drag may land, over the whole window: a file dropped and a clip let go at every point of a
// grid over every panel the window shows (with the dock open on each of its pages, and with the beat
// pop-up open) make a clip only over the lanes the user sees, the arrangement canvas under its ruler
// and outside the pop-up's frame. A failure names the panel under the point, found in the window's
// own item tree.
TestCase {
    id: testCase
    name: "ReleaseSweep"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow { width: 1600; height: 900 }
    }
    SignalSpy { id: timelineSpy; signalName: "timelineDrop" }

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
        let wrong = []
        for (let x = 4; x < win.width; x += 48) {
            for (let y = 4; y < win.height; y += 48) {
                const inLanes = x >= l.x && x <= l.x + l.w && y >= l.y && y <= l.y + l.h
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
                win.beginDrag("kick", "/s/kick.wav", "", "", "#00c853", false)
                win.dragMoved(x, y)
                win.dragEnded()
                if ((timelineSpy.count === 1) !== visible)
                    wrong.push(`file at (${x}, ${y}) over ${panelAt(win.contentItem, x, y)}`)
            }
        }
        compare(wrong.slice(0, 8).join("; "), "")
    }
}

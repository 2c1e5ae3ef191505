import QtQuick
import QtTest
import Zorvi

// The floating tool window: the panel and title of each kind (only that panel is built, once the window
// shows), the mixer's lists and events passed through, the sampler's drop highlight and texts, the close
// button and the resize grip, and a layout that follows the window's real size.
TestCase {
    id: testCase
    name: "FloatingToolWindow"
    when: windowShown

    Component {
        id: windowComponent
        FloatingToolWindow {}
    }
    SignalSpy { id: spy }

    function cleanup() {
        SamplerInfo.sampleName = "No Sample"
        SamplerInfo.hasSample = false
        SamplerInfo.samplePath = ""
        SamplerInfo.sampleDetail = ""
    }

    function make(props, shown) {
        const win = createTemporaryObject(windowComponent, testCase, props)
        verify(win)
        if (shown) {
            win.show()
            waitForRendering(win.contentItem)
        }
        return win
    }

    function part(win, name) {
        const item = findChild(win.contentItem, name)
        verify(item, name)
        return item
    }

    function rect(item) {
        return [item.x, item.y, item.width, item.height]
    }

    function listen(win, signalName) {
        spy.target = win
        spy.signalName = signalName
        spy.clear()
    }

    function test_kinds_data() {
        return [
            { tag: "mixer", kind: 0, heading: "Mixer", shown: [true, false, false], cursor: Qt.SizeVerCursor },
            { tag: "sampler", kind: 1, heading: "Sampler", shown: [false, true, false], cursor: Qt.SizeFDiagCursor },
            { tag: "piano roll", kind: 2, heading: "Piano Roll", shown: [false, false, true], cursor: Qt.SizeFDiagCursor },
            { tag: "3: no panel", kind: 3, heading: "Piano Roll", shown: [false, false, false], cursor: Qt.SizeFDiagCursor },
            { tag: "-1: no panel", kind: -1, heading: "Piano Roll", shown: [false, false, false], cursor: Qt.SizeFDiagCursor },
        ]
    }

    function test_kinds(data) {
        const win = make({ kind: data.kind })
        const panels = () => ["mixerPanel", "samplerContainer", "pianoRollPanel"].map(n => findChild(win.contentItem, n))
        compare(panels(), [null, null, null], "nothing is built before the window shows")
        win.show()
        waitForRendering(win.contentItem)
        compare(win.heading, data.heading)
        compare(part(win, "heading").text, data.heading)
        compare(panels().map(p => p !== null), data.shown, "only the panel of its kind")
        for (const panel of panels().filter(p => p !== null))
            compare([panel.visible, panel.showHeader], [true, false])
        compare(part(win, "gripArea").cursorShape, data.cursor)
    }

    function test_a_new_window() {
        const win = make({}, true)
        compare([win.title, win.width, win.height, win.kind], ["Floating Tool", 640, 400, 0])
        verify(win.flags & Qt.FramelessWindowHint)
        compare(win.color, Theme.background)
        compare(rect(part(win, "titleBar")), [0, 0, 640, 28])
        compare(rect(part(win, "separator")), [0, 27, 640, 1])
        compare(rect(part(win, "content")), [0, 28, 640, 372])
        compare(rect(part(win, "resizeGrip")), [624, 384, 16, 16])
        compare(rect(part(win, "closeButton")), [612, 4, 22, 20])
        compare(rect(part(win, "closeIcon")), [5, 4, 12, 12])
        compare(rect(part(win, "gripMark")), [3, 3, 10, 10])
        const heading = part(win, "heading")
        compare([heading.x, heading.font.pixelSize, heading.font.weight, heading.color], [10, 10, Font.DemiBold, Theme.text])
        const mixer = part(win, "mixerPanel")
        compare([mixer.mixerVolumes, mixer.mixerPans, mixer.mixerLevels, mixer.mixerMuted, mixer.mixerInsertCounts,
                 mixer.mixerInsertNames, mixer.maxInsertCount],
                [[0.8, 0.8, 0.8, 0.8, 0.8], [0.5, 0.5, 0.5, 0.5, 0.5], [0, 0, 0, 0, 0],
                 [false, false, false, false, false], [0, 0, 0, 0, 0], [], 8])
    }

    // The window is laid out by its real size, so a window shrunk and enlarged again keeps its grip
    // in its corner, where it can always be dragged.
    function test_the_layout_follows_the_size_data() {
        return [
            { tag: "larger", w: 900, h: 600 },
            { tag: "smaller", w: 360, h: 240 },
        ]
    }

    function test_the_layout_follows_the_size(data) {
        const win = make({ kind: 1 }, true)
        win.width = data.w
        win.height = data.h
        tryCompare(win.contentItem, "width", data.w)
        tryCompare(win.contentItem, "height", data.h)
        compare(rect(part(win, "resizeGrip")), [data.w - 16, data.h - 16, 16, 16])
        compare(rect(part(win, "content")), [0, 28, data.w, data.h - 28])
        compare(rect(part(win, "samplerContainer")), [0, 0, data.w, data.h - 28])
        compare(part(win, "titleBar").width, data.w)
        compare(part(win, "closeButton").x, data.w - 6 - 22)
    }

    // The height a floating mixer is sized to shows its strips whole under the title bar, however many
    // inserts the busiest channel has: every strip keeps its eight insert rows.
    function test_content_height_data() {
        return [
            { tag: "8 insert rows", rows: 8 },
            { tag: "none", rows: 0 },
            { tag: "one", rows: 1 },
        ]
    }

    function test_content_height(data) {
        for (const kind of [0, 1, 2]) {
            const win = make({ kind: kind, maxInsertCount: data.rows })
            compare(win.contentHeight, 28 + 501, "kind " + kind + ", no mixer built")
        }
        const win = make({ kind: 0, maxInsertCount: data.rows }, true)
        win.height = win.contentHeight
        const area = findChild(part(win, "mixerPanel"), "channelArea")
        tryCompare(area, "height", 501, 30000, "the whole strip is in view")
        compare(area.contentHeight, 501)
    }

    function test_the_mixer_passes_through() {
        const win = make({ kind: 0 }, true)
        const mixer = part(win, "mixerPanel")
        win.mixerMuted = [true, false]
        win.mixerVolumes = [0.25, 1]
        win.mixerInsertNames = ["Insert 1"]
        win.maxInsertCount = 2
        compare([mixer.mixerMuted, mixer.mixerVolumes, mixer.mixerInsertNames, mixer.maxInsertCount],
                [[true, false], [0.25, 1], ["Insert 1"], 2])
        const events = [
            ["addInsert", [1]], ["removeInsert", [1, 0]], ["toggleInsert", [0, 3]],
            ["mixerChannelChanged", ["soloed", 1, 1]],
        ]
        for (const [name, args] of events) {
            listen(win, name)
            mixer[name](...args)
            compare(spy.signalArguments.map(a => Array.from(a)), [args], name)
        }
    }

    function test_the_sampler() {
        SamplerInfo.sampleName = "kick.wav"
        const win = make({ kind: 1 }, true)
        const sampler = part(win, "samplerContainer")
        compare(sampler.sampleName, "kick.wav", "built with its window's texts")
        win.fileDragOver = true
        compare(sampler.dragOver, true)
        SamplerInfo.sampleName = "snare.wav"
        compare(sampler.sampleName, "snare.wav")
        sampler.hasSample = true
        sampler.sampleDetail = "1.20s"
        compare([SamplerInfo.hasSample, SamplerInfo.sampleDetail], [true, "1.20s"], "linked both ways")
    }

    function test_the_close_button() {
        const win = make({}, true)
        const button = part(win, "closeButton")
        const icon = part(win, "closeIcon")
        listen(win, "closeRequested")
        compare([win.closeButtonState, button.color, icon.tint], [0, Theme.inset, Theme.textMuted], "the bar's colour at rest")
        mouseMove(button, 11, 10)
        compare([win.closeButtonState, button.color, icon.tint], [2, Theme.border, Theme.textMuted])
        compare(spy.count, 0, "hovering raises nothing")
        mousePress(button, 11, 10)
        compare([win.closeButtonState, button.color, icon.tint], [4, Theme.inset, Theme.accentLight])
        mouseMove(button, 11, 60, -1, Qt.LeftButton)
        mouseRelease(button, 11, 60)
        compare(spy.count, 0, "released outside: nothing")
        mouseClick(button, 11, 10)
        compare(spy.count, 1)
    }

    function test_the_grip_data() {
        return [
            { tag: "left button", button: Qt.LeftButton },
            { tag: "right button", button: Qt.RightButton },
        ]
    }

    function test_the_grip(data) {
        const win = make({ kind: 1 }, true)
        const grip = part(win, "resizeGrip")
        const order = []
        win.resizeDragStarted.connect(() => order.push(["started"]))
        win.resizeDragged.connect((x, y) => order.push(["dragged", x, y]))
        win.resizeDragEnded.connect(() => order.push(["ended"]))

        mouseMove(grip, 8, 8)
        mousePress(grip, 8, 8, data.button)
        mouseRelease(grip, 8, 8, data.button)
        compare(order, [["started"], ["ended"]], "a press and release without moving")

        order.length = 0
        mousePress(grip, 8, 8, data.button)
        mouseMove(grip, 40, 30, -1, data.button)
        mouseRelease(grip, 40, 30, data.button)
        compare(order, [["started"], ["dragged", 624 + 40, 384 + 30], ["ended"]], "window coordinates, also outside")
        compare([win.width, win.height], [640, 400], "the window sizes nothing itself")
    }
}

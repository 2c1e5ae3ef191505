import QtQuick
import QtTest
import Zorvi

// The floating tool window: the panel and title of each kind (only that panel is built, once the window
// shows), the mixer's lists and events passed through, the sampler's drop highlight and texts, the close
// button, the title bar's move and the resize grip, the window's shortcut keys, and a layout that follows
// the window's real size.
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
        tryCompare(win.contentItem, "width", data.w, 30000)
        tryCompare(win.contentItem, "height", data.h, 30000)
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
            compare(win.contentHeight, 28 + 501 + 10, "kind " + kind + ", no mixer built")
        }
        // Eight strips in 640 px: the scroll bar stands under them.
        const win = make({ kind: 0, maxInsertCount: data.rows, mixerMuted: Array(8).fill(false) }, true)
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

    // A press on the title bar that moves 4 px or more asks for the window's move, once; a press on the
    // close button never does. (The bar did not drag at all: only the window manager's Alt+drag moved it.)
    function test_the_title_bar_moves_the_window() {
        const win = make({ kind: 2 }, true)
        const bar = part(win, "titleBar")
        const at = [win.x, win.y]
        listen(win, "startWindowDrag")
        mousePress(bar, 200, 14)
        mouseMove(bar, 203, 17)
        compare(spy.count, 0, "under 4 px along both axes")
        mouseMove(bar, 204, 14)
        mouseMove(bar, 260, 40)
        compare(spy.count, 1)
        mouseRelease(bar, 260, 40)
        const button = part(win, "closeButton")
        mousePress(button, 11, 10)
        mouseMove(button, 40, 10)
        mouseRelease(button, 40, 10)
        compare(spy.count, 1, "not from the close button")
        compare([win.x, win.y], at, "the window moves nothing itself")
    }

    // The main window's shortcut keys raise the window's `shortcut` with their name, whatever it hosts
    // (after Return in a strip's dB field too: tst_field_keys.qml); other keys raise nothing. (Only undo and redo did:
    // Space did nothing here.) A piano roll's Delete deletes the notes selected in it.
    SignalSpy { id: noteDeletes; target: PianoRollActions; signalName: "deleteSelectedNotes" }

    function test_the_windows_shortcut_keys_data() {
        const all = ["play", "undo", "redo", "delete", "fit", "duplicate"]
        return [
            { tag: "mixer", kind: 0, raised: all, noteDeletes: 0 },
            { tag: "sampler", kind: 1, raised: all, noteDeletes: 0 },
            { tag: "piano roll", kind: 2, raised: all.filter(a => a !== "delete"), noteDeletes: 1 },
        ]
    }

    function test_the_windows_shortcut_keys(data) {
        const win = make({ kind: data.kind }, true)
        win.requestActivate()
        tryVerify(() => part(win, "keyScope").activeFocus, 30000, "the keys have the focus from the start")
        listen(win, "shortcut")
        noteDeletes.clear()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        keyClick(Qt.Key_F)
        keyClick(Qt.Key_D, Qt.ControlModifier)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Escape)
        compare(spy.signalArguments.map(a => a[0]), data.raised)
        compare(noteDeletes.count, data.noteDeletes)
    }

    // Strips that do not fit the window scroll inside it: the master, the last strip, is reached by the
    // scroll bar and by the wheel. (A floating mixer once grew past the screen to show them all.)
    function test_strips_past_the_window_scroll_inside_it() {
        const win = make({ kind: 0, width: 800, height: 539, mixerMuted: Array(21).fill(false) }, true)
        const area = findChild(part(win, "mixerPanel"), "channelArea")
        const masterShown = () => 100 * 20 - area.contentX >= 0 && 100 * 20 + 100 - area.contentX <= area.width
        verify(!masterShown())
        const bar = part(win, "mixerScrollBar")
        verify(bar.visible && bar.size < 1, "a bar shows there is more")
        const grab = bar.mapToItem(win.contentItem, 10, bar.height / 2)
        mousePress(win.contentItem, grab.x, grab.y)
        for (let dx = 0; dx <= 800; dx += 40)
            mouseMove(win.contentItem, grab.x + dx, grab.y)
        mouseRelease(win.contentItem, grab.x + 800, grab.y)
        verify(masterShown(), "the bar reaches the master")

        area.contentX = 0
        for (let i = 0; i < 60 && !masterShown(); ++i)
            mouseWheel(area, 300, 200, 0, -120)
        verify(masterShown(), "so does the wheel")
    }
}

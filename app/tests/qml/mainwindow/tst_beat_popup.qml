import QtQuick
import QtTest
import Zorvi

// The main window's beat pop-up: built when it first opens; its frame and the title bar that moves it; its
// links to BeatSequencerState and its relays; BeatMetrics; the layer that blocks the body's pointer and
// takes the keyboard while it is open.
TestCase {
    id: testCase
    name: "BeatPopup"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {}
    }
    Component {
        id: probeComponent
        MouseArea {
            property int presses: 0
            anchors.fill: parent
            onPressed: presses += 1
        }
    }
    SignalSpy { id: stateSpy; target: BeatSequencerState }
    SignalSpy { id: windowSpy }

    function cleanup() {
        BeatSequencerState.currentPattern = 0
        BeatSequencerState.stepCount = 16
        BeatSequencerState.swing = 0
        BeatSequencerState.rowNames = []
        BeatSequencerState.patternSteps = [[]]
        BeatMetrics.visible = false
    }

    function makeWindow(shown) {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        if (shown) {
            win.show()
            waitForRendering(win.contentItem)
        }
        return win
    }

    // The beat panel, built by opening its pop-up.
    function openBeatPanel(win) {
        win.beatOpen = true
        return part(win, "beatPopup")
    }

    function calls(spy) {
        return spy.signalArguments.map(args => Array.from(args))
    }

    function part(win, name) {
        const item = findChild(win.contentItem, name)
        verify(item, name)
        return item
    }

    function test_beat_metrics_follow_the_pop_up() {
        BeatSequencerState.rowNames = ["Kick", "Snare", "Clap"]
        const win = makeWindow(false)
        win.beatOpen = true
        tryCompare(BeatMetrics, "visible", true, 30000)
        compare([BeatMetrics.x, BeatMetrics.y, BeatMetrics.w, BeatMetrics.h], [24, 104, 800, 396])
        compare([BeatMetrics.rowsY, BeatMetrics.rowH, BeatMetrics.n], [200, 30, 3])
        win.beatPopupX = 100
        win.beatPopupY = 50
        tryCompare(BeatMetrics, "x", 100, 30000)
        compare(BeatMetrics.rowsY, 170)
        BeatSequencerState.rowNames = ["Kick", "Snare", "Clap", "Tom"]
        tryCompare(BeatMetrics, "n", 4, 30000)
        win.beatOpen = false
        tryCompare(BeatMetrics, "visible", false, 30000)
    }

    // However many rows the pattern has, the beat panel keeps the pop-up's 396 px inside its frame, and
    // its rows scroll within it: the last row is reached by the wheel and by dragging the rows' bar, in
    // the pop-up where it opens and moved elsewhere. (The panel grew with its rows, past its frame and
    // the screen, and had nothing left to scroll.)
    function test_beat_rows_past_the_frame_scroll_inside_it_data() {
        return [
            { tag: "16 rows", rows: 16, moveX: 0, moveY: 0 },
            { tag: "30 rows", rows: 30, moveX: 0, moveY: 0 },
            { tag: "30 rows, the pop-up moved", rows: 30, moveX: 400, moveY: 300 },
        ]
    }
    function test_beat_rows_past_the_frame_scroll_inside_it(data) {
        BeatSequencerState.rowNames = ["Kick", "Snare"]
        const win = makeWindow(true)
        const panel = openBeatPanel(win)
        win.moveBeatPopup(data.moveX, data.moveY)
        BeatSequencerState.rowNames = Array.from({ length: data.rows }, (_, i) => "Row " + (i + 1))
        BeatSequencerState.patternSteps = [Array(data.rows * 16).fill(false)]
        compare(panel.rowCount, data.rows)
        compare([panel.width, panel.height], [800, 396], "the panel keeps its frame's size")
        const bottom = panel.mapToItem(null, 0, panel.height).y
        compare(bottom, win.beatPopupY + 24 + 396)
        verify(bottom <= win.height, "and stays on the screen")

        const band = findChild(part(win, "trackList"), "rowsBand")
        const rowShown = (i) => {
            const top = 30 * i - panel.rowsScroll
            return top >= 0 && top + 30 <= band.height
        }
        verify(!rowShown(data.rows - 1), "the last row starts out of sight")
        for (let i = 0; i < data.rows && !rowShown(data.rows - 1); ++i)
            mouseWheel(band, 100, 100, 0, -120)
        verify(rowShown(data.rows - 1), "the wheel reaches the last row")
        compare(panel.rowsScroll, 30 * data.rows - band.height)

        // Back to the top, then the rows' bar dragged to the bottom of the band.
        for (let i = 0; i < data.rows && panel.rowsScroll > 0; ++i)
            mouseWheel(band, 100, 100, 0, 120)
        compare(panel.rowsScroll, 0)
        const bar = findChild(part(win, "stepGrid"), "rowsScrollBar")
        verify(bar.visible)
        // In the panel's coordinates, which stay put while the bar moves under the pointer.
        const grab = bar.mapToItem(panel, 3, 5)
        mousePress(panel, grab.x, grab.y)
        for (let dy = 0; dy <= band.height; dy += 20)
            mouseMove(panel, grab.x, grab.y + dy)
        mouseRelease(panel, grab.x, grab.y + band.height)
        verify(rowShown(data.rows - 1), "dragging the bar reaches the last row")
    }

    // Nothing of the beat panel exists until its pop-up first opens; from then on it stays, hidden while
    // the pop-up is closed, with what it holds. The selected row is the window's from the start.
    function test_the_beat_panel_is_built_when_first_opened() {
        BeatSequencerState.rowNames = ["A", "B", "C"]
        const win = makeWindow(false)
        compare(findChild(win.contentItem, "beatPopup"), null)
        compare(win.hoverTrack, -1)
        win.selectedBeatRow = 2
        const panel = openBeatPanel(win)
        compare([panel.selectedBeatRow, panel.rowNames], [2, ["A", "B", "C"]])
        panel.selectedBeatRow = 1
        compare(win.selectedBeatRow, 1, "the panel's choice is the window's")
        win.beatOpen = false
        compare(part(win, "beatLayer").visible, false)
        win.beatOpen = true
        verify(part(win, "beatPopup") === panel, "the same panel shows again")
    }

    function test_title_bar_drag_data() {
        return [
            { tag: "30 left and 10 down", dx: -30, dy: 10, x: 0, y: 90 },
            { tag: "past the right and bottom edges", dx: 2000, dy: 2000, x: 580, y: 460 },
            { tag: "past the left and top edges", dx: -500, dy: -500, x: 0, y: 0 },
        ]
    }

    function test_title_bar_drag(data) {
        const win = makeWindow(true)
        win.beatOpen = true
        const bar = part(win, "beatTitleBar")
        mousePress(bar, 400, 12)
        mouseMove(bar, 400 + data.dx, 12 + data.dy)
        mouseRelease(bar, 400 + data.dx, 12 + data.dy)
        compare([win.beatPopupX, win.beatPopupY], [data.x, data.y])
    }

    function test_a_smaller_window_pulls_the_pop_up_back_in() {
        const win = makeWindow(false)
        win.beatPopupX = 580
        win.beatPopupY = 460
        win.width = 1280
        win.height = 720
        compare([win.beatPopupX, win.beatPopupY], [480, 300])
    }

    function test_the_pop_up_blocks_the_body() {
        const win = makeWindow(true)
        const probe = probeComponent.createObject(part(win, "workspace"))
        mouseClick(win.contentItem, 1200, 700)
        compare(probe.presses, 1, "no layer: the body gets the press")
        win.beatOpen = true
        mouseClick(win.contentItem, 1200, 700)
        mouseClick(win.contentItem, 300, 90)  // the title bar
        compare(probe.presses, 1)
        verify(win.beatOpen, "a press outside does not close it")
    }

    function test_the_sound_panels_switch_opens_and_closes_the_pop_up() {
        const win = makeWindow(true)
        const toggle = part(win, "beatToggle")
        mouseClick(toggle)
        verify(win.beatOpen)
        mouseClick(toggle)
        verify(!win.beatOpen, "the second click reaches the switch under the open layer")
        // Under the frame the switch is covered: the press is the frame's.
        win.beatOpen = true
        const at = toggle.mapToItem(null, 9, 9)
        win.beatPopupX = win.width - 800
        win.beatPopupY = at.y - 12  // the title bar over the switch
        verify(at.x > win.beatPopupX && at.y >= 0)
        mouseClick(win.contentItem, at.x, at.y)
        verify(win.beatOpen)
    }

    function test_panel_and_global_are_linked() {
        BeatSequencerState.rowNames = ["A", "B"]
        const win = makeWindow(false)
        const panel = openBeatPanel(win)
        compare(panel.rowNames, ["A", "B"], "the global's value wins when linked")
        BeatSequencerState.stepCount = 32
        compare(panel.stepCount, 32)
        panel.swing = 0.25
        compare(BeatSequencerState.swing, 0.25)
        BeatSequencerState.swing = 0.5
        compare(panel.swing, 0.5, "still linked after the panel's own write")

        const body = part(win, "workspace")
        body.playing = true
        compare(panel.playing, true)
        panel.playing = false
        compare(body.playing, false)
    }

    function test_panel_requests_reach_the_global_data() {
        return [
            { tag: "clearPattern", panel: "clearPattern", state: "clearPattern", args: [] },
            { tag: "clearRow", panel: "clearRow", state: "clearRow", args: [3] },
            { tag: "copyPattern", panel: "copyPattern", state: "copyPattern", args: [] },
            { tag: "copyRow", panel: "copyRow", state: "copyRow", args: [4] },
            { tag: "addRow", panel: "addRow", state: "addRow", args: [] },
            { tag: "duplicateRow", panel: "duplicateRow", state: "duplicateRow", args: [1] },
            { tag: "deletePattern", panel: "deletePattern", state: "deletePattern", args: [] },
            { tag: "removeRow", panel: "removeRow", state: "removeRow", args: [2] },
            { tag: "addPattern", panel: "addPattern", state: "addPattern", args: [] },
            { tag: "duplicatePattern", panel: "duplicatePattern", state: "duplicatePattern", args: [4] },
            { tag: "setStepCount", panel: "setStepCount", state: "setStepCount", args: [32] },
            { tag: "humanize", panel: "humanizeEdited", state: "humanizeEdited", args: [0.5] },
            { tag: "insertSteps", panel: "insertSteps", state: "insertSteps", args: [1, 8] },
            { tag: "selectPattern", panel: "selectPattern", state: "selectPattern", args: [2] },
            { tag: "previewRow", panel: "previewRow", state: "previewRow", args: [5] },
            { tag: "openRowInSampler", panel: "openRowInSampler", state: "openRowInSampler", args: [6] },
            { tag: "swing", panel: "swingEdited", state: "swingEdited", args: [0.25] },
            { tag: "rowParamChanged", panel: "rowParamChanged", state: "rowParamChanged", args: ["pan", 2, 0.75] },
            { tag: "selectRow", panel: "selectRow", state: "selectRow", args: [7] },
            { tag: "toggleStep", panel: "toggleStep", state: "toggleStep", args: [9, true] },
        ]
    }

    function test_panel_requests_reach_the_global(data) {
        const win = makeWindow(false)
        const panel = openBeatPanel(win)
        stateSpy.signalName = data.state
        stateSpy.clear()
        panel[data.panel](...data.args)
        compare(stateSpy.count, 1)
        compare(Array.from(stateSpy.signalArguments[0]), data.args)
    }

    function test_close_and_play_of_the_panel() {
        const win = makeWindow(false)
        const panel = openBeatPanel(win)
        win.beatOpen = true
        panel.close()
        compare(win.beatOpen, false, "closes although beatClosed has no handler")

        windowSpy.target = win
        windowSpy.signalName = "beatPlayToggled"
        windowSpy.clear()
        panel.playToggled(true)
        compare(calls(windowSpy), [[true]])
        panel.addTrack()  // answered by nothing
    }

    function test_a_toggled_step_shows_at_once_data() {
        return [
            { tag: "inside the pattern", pattern: 1, index: 2, steps: [[false, false], [false, false, false]], changed: true },
            { tag: "past the end", pattern: 1, index: 3, steps: [[false], [false, false, false]], changed: false },
            { tag: "negative index", pattern: 0, index: -1, steps: [[false]], changed: false },
            { tag: "no such pattern", pattern: 2, index: 0, steps: [[false]], changed: false },
            { tag: "no pattern", pattern: -1, index: 0, steps: [[false]], changed: false },
        ]
    }

    function test_a_toggled_step_shows_at_once(data) {
        BeatSequencerState.patternSteps = data.steps
        const win = makeWindow(false)
        const panel = openBeatPanel(win)
        BeatSequencerState.currentPattern = data.pattern
        stateSpy.signalName = "toggleStep"
        stateSpy.clear()
        panel.toggleStep(data.index, true)
        compare(stateSpy.count, 1, "the application hears of it in any case")
        if (data.changed) {
            compare(BeatSequencerState.patternSteps[data.pattern][data.index], true)
            compare(panel.patternSteps[data.pattern][data.index], true)
        } else {
            compare(BeatSequencerState.patternSteps, data.steps)
        }
    }

    // The open pop-up blocks the pointer and takes the keyboard: keys typed while it is open never reach
    // the explorer's search field under it (which kept them: the search filled and the table emptied,
    // and the blocker kept the clicks that could mend it). Keys that nothing of it takes are the window's
    // shortcuts; on closing it hands the keyboard back to them.
    function test_the_open_pop_up_takes_the_keyboard() {
        const win = makeWindow(true)
        const search = part(win, "searchInput")
        const keyScope = part(win, "keyScope")
        mouseClick(search)
        tryVerify(() => search.activeFocus, 30000)
        keyClick(Qt.Key_A)
        compare(win.explorerSearchText, "a")
        windowSpy.target = win
        windowSpy.signalName = "playToggled"
        windowSpy.clear()

        win.beatOpen = true
        verify(!search.activeFocus, "opening takes the keyboard")
        keyClick(Qt.Key_Q)
        mouseClick(part(win, "beatTitleBar"), 300, 12)
        keyClick(Qt.Key_Q)
        mouseClick(win.contentItem, 1200, 700)  // the blocker
        keyClick(Qt.Key_Q)
        compare(win.explorerSearchText, "a", "the search field under the pop-up got none of it")
        keyClick(Qt.Key_Space)
        compare(calls(windowSpy), [[true]], "Space plays, as everywhere")

        win.beatOpen = false
        verify(keyScope.activeFocus, "closed, the keyboard is the shortcuts' again")
    }
}

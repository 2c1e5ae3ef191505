import QtQuick
import QtTest
import Zorvi

// The main window's beat pop-up: built when it first opens; its frame and the title bar that moves it; its
// links to BeatSequencerState and its relays; BeatMetrics; the layer that blocks the body's pointer and
// takes the keyboard while it is open; the panel's drop-down lists in the window: on the screen however
// many patterns, closed by a key or a press elsewhere, the wheel over them their own.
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
        BeatSequencerState.patternNames = []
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

    // The track menu never points at a row gone from view: the wheel that scrolls the rows closes it, and
    // so does Escape; a wheel that scrolls nothing leaves it open where it was.
    function test_the_track_menu_closes_when_its_rows_scroll_data() {
        return [
            { tag: "scrolled by the wheel", rows: 40, key: false, closes: true },
            { tag: "nothing to scroll", rows: 3, key: false, closes: false },
            { tag: "Escape", rows: 3, key: true, closes: true },
        ]
    }
    function test_the_track_menu_closes_when_its_rows_scroll(data) {
        BeatSequencerState.rowNames = Array.from({ length: data.rows }, (_, i) => "Row " + (i + 1))
        BeatSequencerState.patternSteps = [Array(data.rows * 16).fill(false)]
        const win = makeWindow(true)
        const panel = openBeatPanel(win)
        part(win, "trackList").menuRow = 1
        const menu = part(win, "trackMenu")
        const where = menu.mapToItem(null, 0, 0)
        if (data.key) {
            keyClick(Qt.Key_Escape)
        } else {
            const band = findChild(part(win, "trackList"), "rowsBand")
            mouseWheel(band, 200, band.height - 10, 0, -600)
            compare(panel.rowsScroll > 0, data.closes, "the rows scrolled")
        }
        if (data.closes) {
            tryVerify(() => findChild(win.contentItem, "trackMenu") === null, 30000, "the menu closes")
            compare(part(win, "trackList").menuRow, -1)
            verify(win.beatOpen, "the pop-up stays open")
        } else {
            compare(menu.mapToItem(null, 0, 0), where, "the menu stays where it was")
        }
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

    // Outside the frame the arrangement is blocked; the explorer and the clip pool, where a sample for a row
    // is dragged from, are not.
    function test_the_pop_up_blocks_the_body_data() {
        return [
            { tag: "the arrangement", over: "mainArea", blocked: true },
            { tag: "the explorer", over: "explorerPanel", blocked: false },
            { tag: "the clip pool", over: "dockedClipPool", blocked: false },
        ]
    }
    function test_the_pop_up_blocks_the_body(data) {
        const win = makeWindow(true)
        const over = part(win, data.over)
        const probe = probeComponent.createObject(over)
        // A point of the part beside or below the frame.
        const at = [[over.width - 10, over.height / 2], [over.width / 2, over.height - 10]]
            .map(([x, y]) => over.mapToItem(null, x, y)).find(p => p.x >= 24 + 800 || p.y >= 80 + 420)
        verify(at, "a point outside the frame")
        mouseClick(win.contentItem, at.x, at.y)
        compare(probe.presses, 1, "no layer: the body gets the press")
        win.beatOpen = true
        mouseClick(win.contentItem, at.x, at.y)
        mouseClick(win.contentItem, 300, 90)  // the title bar
        compare(probe.presses, data.blocked ? 1 : 2)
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

    // A song of `count` patterns, the first current.
    function patterns(count) {
        BeatSequencerState.patternNames = Array.from({ length: count }, (_, i) => "P" + (i + 1))
        BeatSequencerState.patternSteps = Array.from({ length: count }, () => Array(128).fill(false))
        BeatSequencerState.currentPattern = 0
    }
    // A part of the beat panel (the clip pool has a "patternList" of its own).
    function beatPart(win, name) {
        const item = findChild(part(win, "beatPopup"), name)
        verify(item, name)
        return item
    }
    function openPatternList(win) {
        mouseClick(beatPart(win, "menuButton"))
        return beatPart(win, "patternList")
    }
    function textIn(item, text) {
        if (item.text === text)
            return item
        for (const child of Array.from(item.children || [])) {
            const found = textIn(child, text)
            if (found)
                return found
        }
        return null
    }
    // The pattern row `i` lies wholly inside the list's scrolling band.
    function patternRowShown(list, i) {
        const rows = findChild(list, "patternRows")
        const row = rows.itemAtIndex(i)
        return row !== null && row.y - rows.contentY >= 0 && row.y + row.height - rows.contentY <= rows.height
    }

    // However many patterns, the pattern list ends inside the window: its rows scroll between the caption
    // and the actions, which stay in sight and answer; the last row is reached by the wheel and by the
    // rows' bar, where the pop-up opens and moved to the window's foot. (The list grew 25 px a pattern, past
    // the screen's edge, and neither scrolled nor took the wheel.)
    function test_a_long_pattern_list_stays_in_the_window_and_scrolls_data() {
        return [
            { tag: "40 patterns", count: 40, moveY: 0 },
            { tag: "40 patterns, the pop-up at the window's foot", count: 40, moveY: 2000 },
            { tag: "200 patterns", count: 200, moveY: 0 },
        ]
    }
    function test_a_long_pattern_list_stays_in_the_window_and_scrolls(data) {
        patterns(data.count)
        const win = makeWindow(true)
        openBeatPanel(win)
        win.moveBeatPopup(0, data.moveY)
        let list = openPatternList(win)
        const bottom = list.mapToItem(null, 0, list.height).y
        verify(bottom <= win.height, "the list ends at " + bottom + ", inside the window")
        for (const action of ["Duplicate Beat", "Copy Beat", "Clear Beat", "Delete Beat"]) {
            const entry = textIn(list, action)
            verify(entry, action)
            verify(entry.mapToItem(null, 0, entry.height).y <= win.height, action + " in sight")
        }
        verify(patternRowShown(list, 0) && !patternRowShown(list, data.count - 1))

        // The wheel over the caption scrolls the rows, down to the last.
        for (let i = 0; i < data.count && !patternRowShown(list, data.count - 1); ++i)
            mouseWheel(list, 40, 12, 0, -120)
        verify(patternRowShown(list, data.count - 1), "the wheel reaches the last pattern")
        stateSpy.signalName = "selectPattern"
        stateSpy.clear()
        mouseClick(textIn(list, "P" + data.count))
        compare(calls(stateSpy), [[data.count - 1]])
        tryVerify(() => findChild(part(win, "beatPopup"), "patternList") === null, 30000, "a choice closes the list")

        // Opened again, the bar dragged to the band's foot reaches the last row too.
        list = openPatternList(win)
        const bar = findChild(list, "patternRowsBar")
        verify(bar.visible)
        const rows = findChild(list, "patternRows")
        const grab = bar.mapToItem(list, bar.width / 2, 6)
        mousePress(list, grab.x, grab.y)
        for (let dy = 0; dy <= rows.height; dy += 20)
            mouseMove(list, grab.x, grab.y + dy, -1, Qt.LeftButton)
        mouseRelease(list, grab.x, grab.y + rows.height)
        verify(patternRowShown(list, data.count - 1), "the bar reaches the last pattern")
        stateSpy.signalName = "deletePattern"
        stateSpy.clear()
        mouseClick(textIn(list, "Delete Beat"))
        compare(stateSpy.count, 1, "Delete Beat answers")
    }

    // The wheel over an open list is the list's: over the part of the pattern list that hangs below the
    // pop-up's frame, across the docked piano roll, it scrolls the list and neither the piano roll nor the
    // arrangement behind it; over the frame itself it reaches nothing behind it either.
    function test_the_wheel_over_an_open_list_goes_to_the_list() {
        patterns(40)
        const win = makeWindow(true)
        win.panelOpen = true
        win.activePanel = 2
        const roll = part(win, "pianoRollPanel")
        const grid = findChild(roll, "noteGrid")
        openBeatPanel(win)
        waitForRendering(win.contentItem)
        verify(roll.maxScrollY > 0, "the piano roll has somewhere to scroll")
        const gridTop = grid.mapToItem(null, 0, 0).y
        const scrolls = () => [roll.scrollX, roll.scrollY, win.scrollX, win.scrollY]
        const before = scrolls()
        // A wheel notch at the window's (x, y), which must lie over the piano roll's notes and over `item`.
        const wheelAt = (item, x, y) => {
            verify(grid.contains(grid.mapFromItem(null, x, y)), "over the notes at " + x + ", " + y)
            verify(item.contains(item.mapFromItem(null, x, y)), "over " + item.objectName + " at " + x + ", " + y)
            mouseWheel(win.contentItem, x, y, 0, -120)
        }

        let list = openPatternList(win)
        const rows = findChild(list, "patternRows")
        const y = Math.max(win.beatPopupY + 420, gridTop) + 10
        wheelAt(list, list.mapToItem(null, 40, 0).x, y)
        compare(scrolls(), before, "nothing behind the list moved")
        verify(rows.contentY > 0, "the list scrolled")

        // Moved over the piano roll, the pop-up keeps the wheel from it too: over the list (which now ends
        // inside the frame) and, the list closed, over the panel's empty foot.
        keyClick(Qt.Key_Escape)
        win.moveBeatPopup(0, 2000)
        list = openPatternList(win)
        const panel = part(win, "beatPopup")
        wheelAt(list, list.mapToItem(null, 40, 0).x, gridTop + 10)
        compare(scrolls(), before, "over the list in the frame")
        keyClick(Qt.Key_Escape)
        wheelAt(panel, panel.mapToItem(null, 400, 0).x, gridTop + 10)
        compare(scrolls(), before, "over the frame")
    }

    // Each list of the panel closes on Escape, on Return and on a press anywhere else (which does nothing
    // more), and hands the keyboard back to the pop-up's layer, whose unused keys are the shortcuts': Space
    // then plays and leaves the list closed. (The step-count list closed only on a choice.)
    function test_a_list_closes_on_a_key_or_a_press_elsewhere_and_gives_the_keys_back_data() {
        const closes = [
            { how: "Escape", close: (win) => keyClick(Qt.Key_Escape) },
            { how: "Return", close: (win) => keyClick(Qt.Key_Return) },
            { how: "a press on the step grid", close: (win) => mouseClick(findChild(part(win, "stepGrid"), "stepArea"), 20, 45) },
            { how: "a press on the title bar", close: (win) => mouseClick(part(win, "beatTitleBar"), 300, 12) },
            { how: "a press outside the pop-up", close: (win) => mouseClick(win.contentItem, 1200, 700) },
            { how: "a press on its own button", close: (win, button) => mouseClick(beatPart(win, button)) },
        ]
        const cases = []
        for (const list of [["stepCountChooser", "stepBox"], ["patternList", "menuButton"]]) {
            for (const c of closes)
                cases.push({ tag: list[0] + ", " + c.how, list: list[0], button: list[1], close: c.close })
        }
        return cases
    }
    function test_a_list_closes_on_a_key_or_a_press_elsewhere_and_gives_the_keys_back(data) {
        BeatSequencerState.rowNames = ["Kick", "Snare"]
        BeatSequencerState.patternSteps = [Array(32).fill(false)]
        const win = makeWindow(true)
        const panel = openBeatPanel(win)
        const layer = part(win, "beatLayer")
        tryVerify(() => layer.activeFocus, 30000)
        mouseClick(beatPart(win, data.button))
        beatPart(win, data.list)
        stateSpy.signalName = "toggleStep"
        stateSpy.clear()
        data.close(win, data.button)
        tryVerify(() => findChild(panel, data.list) === null, 30000, "closed")
        compare([panel.stepsOpen, panel.patternListOpen, stateSpy.count], [false, false, 0], "and nothing more")
        verify(win.beatOpen)
        verify(layer.activeFocus, "the pop-up's layer has the keyboard again")

        windowSpy.target = win
        windowSpy.signalName = "playToggled"
        windowSpy.clear()
        keyClick(Qt.Key_Space)
        compare(calls(windowSpy), [[true]], "Space plays")
        compare([panel.stepsOpen, panel.patternListOpen], [false, false], "and opens no list")
    }
}

import QtQuick
import QtTest
import Zorvi

// The main window as a whole: its defaults, the theme index it hands to Theme, the beat pop-up (built
// when it first opens; its frame, its links to BeatSequencerState, its relays and BeatMetrics) and the
// layers' input blocking.
TestCase {
    id: testCase
    name: "MainWindow"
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
    SignalSpy { id: themeSpy; target: Theme; signalName: "themeIndexChanged" }

    function cleanup() {
        Theme.themeIndex = 0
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

    function test_a_new_window() {
        const win = makeWindow(false)
        compare(win.title, "Zorvi Studio")
        verify(win.flags & Qt.FramelessWindowHint)
        compare([win.minimumWidth, win.minimumHeight, win.width, win.height], [1280, 720, 1380, 880])
        compare(win.color, Theme.background)
        compare(win.visible, false)
        // The window's own values win over the body's (-1 and true).
        compare(win.activePanel, 0)
        compare(win.panelOpen, false)
        compare(win.selectedClip, -1)
        compare([win.bpm, win.beatsPerBar, win.ticksPerBeat, win.barCount], [120, 4, 960, 32])
        compare(win.snapEnabled, true)
        compare([win.zoomX, win.zoomY, win.maxScrollY, win.lanesTop], [1, 1, 0, 25])
        // 200 bars of 160 px and 80 px beyond, less the canvas's 1380 - 540 - 205 px.
        compare(win.maxScrollX, 32080 - 635)
        const clips = [0, 1, 2].map(i => win.clips.get(i))
        compare(win.clips.count, 3)
        compare(clips.map(c => [c.name, c.id, c.track, c.length, c.isMidi]),
                [["Drums A", 0, 0, 4, true], ["Bass A", 1, 1, 8, true], ["Vocal Verse", 2, 2, 4, false]])
        compare(win.trackNames, ["Drums", "Bass", "Vocal", "Synth"])
        compare(win.mixerVolumes, [0.8, 0.8, 0.8, 0.8, 0.8])
        compare(win.mixerPans, [0.5, 0.5, 0.5, 0.5, 0.5])
        compare(win.detachedPanels, [false, false, false])
        compare(win.samplerSampleName, "No Sample")
        compare(win.explorerHistoryIndex, -1)
        compare(win.explorerHistory.length, 0)
        compare(win.selectedBeatRow, 0)
        compare([win.beatOpen, part(win, "beatLayer").visible, part(win, "clipMenuLayer").visible], [false, false, false])
        compare([win.beatPopupX, win.beatPopupY], [24, 80])
        compare(win.clipAt(0, 10, 0, 40), -1)
    }

    function test_theme_index_reaches_theme_after_the_event() {
        const win = makeWindow(false)
        Theme.themeIndex = 2
        compare(win.themeIndex, 2, "follows Theme until written")
        wait(0)
        themeSpy.clear()

        win.themeIndex = 3
        win.themeIndex = 5
        compare(Theme.themeIndex, 2, "not inside the event")
        tryCompare(Theme, "themeIndex", 5)
        compare(themeSpy.count, 1, "only the last of the writes")

        win.themeIndex = 1
        win.themeIndex = 5
        wait(20)
        compare(themeSpy.count, 1, "writes that end where they began apply nothing")

        Theme.themeIndex = 4
        compare(win.themeIndex, 5, "written once, it no longer follows Theme")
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

    SignalSpy { id: stateSpy; target: BeatSequencerState }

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

    SignalSpy { id: windowSpy }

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

    function test_load_sample_names_the_selected_row() {
        const win = makeWindow(false)
        windowSpy.target = win
        windowSpy.signalName = "loadSample"
        windowSpy.clear()
        part(win, "workspace").loadSample()
        win.selectedBeatRow = 3
        part(win, "workspace").loadSample()
        compare(calls(windowSpy), [[0], [3]])
    }

    function test_the_headers_full_screen_switch_is_the_windows() {
        const win = makeWindow(true)
        const body = part(win, "workspace")
        compare(body.windowFullScreen, false)
        body.windowFullScreen = true
        tryCompare(win, "visibility", Window.FullScreen)
        win.showNormal()
        tryCompare(body, "windowFullScreen", false)
    }

    // Leaving full screen returns the window to what it was before, maximised or not.
    function test_leaving_full_screen_restores_the_window() {
        const win = makeWindow(true)
        const body = part(win, "workspace")
        for (const before of [Window.Maximized, Window.Windowed]) {
            if (before === Window.Maximized)
                win.showMaximized()
            else
                win.showNormal()
            tryCompare(win, "visibility", before)
            body.windowFullScreen = true
            tryCompare(win, "visibility", Window.FullScreen)
            body.windowFullScreen = false
            tryCompare(win, "visibility", before)
        }
    }

    Component {
        id: fieldComponent
        TextInput { width: 100; height: 20 }
    }

    function test_a_track_pop_up_closed_by_escape_hands_the_keys_back_data() {
        return [{ tag: "add-track chooser", button: "addButton" }, { tag: "colour pop-up", button: "paletteButton" }]
    }
    function test_a_track_pop_up_closed_by_escape_hands_the_keys_back(data) {
        const win = makeWindow(true)
        const keyScope = part(win, "keyScope")
        tryVerify(() => keyScope.activeFocus, 1000)
        mouseClick(part(win, data.button))
        const body = part(win, "trackListBody")
        const popup = data.button === "addButton" ? body.addTrackPopup : body.colorPopup
        tryCompare(popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryVerify(() => popup.visible !== true, 30000, "closed (and gone)")
        verify(keyScope.activeFocus, "Space and the other shortcuts work again")
    }

    function test_the_arrangement_hands_the_focus_back() {
        const win = makeWindow(true)
        const keyScope = part(win, "keyScope")
        tryVerify(() => keyScope.activeFocus, 1000, "the shortcuts have the focus from the start")
        const field = fieldComponent.createObject(part(win, "workspace"))
        field.forceActiveFocus()
        verify(!keyScope.activeFocus)
        part(win, "workspace").focusRequested()
        verify(keyScope.activeFocus)
    }
}

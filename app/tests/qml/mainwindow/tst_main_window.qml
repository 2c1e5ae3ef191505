import QtQuick
import QtTest
import Zorvi

// The main window as a whole: its defaults, the theme index it hands to Theme, its full-screen switch and
// where the keyboard goes back to. The beat pop-up has tests of its own (tst_beat_popup.qml).
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {}
    }
    SignalSpy { id: themeSpy; target: Theme; signalName: "themeIndexChanged" }

    function cleanup() {
        Theme.themeIndex = 0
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
        compare([win.beatOpen, findChild(win.contentItem, "beatLayer"), part(win, "clipMenuLayer").visible], [false, null, false],
                "the beat pop-up's layer is made when it first opens")
        compare([win.beatPopupX, win.beatPopupY], [24, 80])
        compare(win.clipAtHandler, null, "no answer to clip-at until the application installs one")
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
        tryCompare(Theme, "themeIndex", 5, 30000)
        compare(themeSpy.count, 1, "only the last of the writes")

        win.themeIndex = 1
        win.themeIndex = 5
        wait(20)
        compare(themeSpy.count, 1, "writes that end where they began apply nothing")

        Theme.themeIndex = 4
        compare(win.themeIndex, 5, "written once, it no longer follows Theme")
    }

    SignalSpy { id: windowSpy }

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
        tryCompare(win, "visibility", Window.FullScreen, 30000)
        win.showNormal()
        tryCompare(body, "windowFullScreen", false, 30000)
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
            tryCompare(win, "visibility", before, 30000)
            body.windowFullScreen = true
            tryCompare(win, "visibility", Window.FullScreen, 30000)
            body.windowFullScreen = false
            tryCompare(win, "visibility", before, 30000)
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
        tryVerify(() => keyScope.activeFocus, 30000)
        mouseClick(part(win, data.button))
        const body = part(win, "trackListBody")
        const popup = data.button === "addButton" ? body.addTrackPopup : body.colorPopup
        tryCompare(popup, "opened", true, 30000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => popup.visible !== true, 30000, "closed (and gone)")
        verify(keyScope.activeFocus, "Space and the other shortcuts work again")
    }

    function test_the_arrangement_hands_the_focus_back() {
        const win = makeWindow(true)
        const keyScope = part(win, "keyScope")
        tryVerify(() => keyScope.activeFocus, 30000, "the shortcuts have the focus from the start")
        const field = fieldComponent.createObject(part(win, "workspace"))
        field.forceActiveFocus()
        verify(!keyScope.activeFocus)
        part(win, "workspace").focusRequested()
        verify(keyScope.activeFocus)
    }
}

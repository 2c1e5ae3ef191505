import QtQuick
import QtTest
import Zorvi

// The road of a panel's action: the panel's own signal, the body's callback, the main window's
// callback of the same name, with the arguments the body changes on the way; and what the body
// answers itself.
TestCase {
    id: testCase
    name: "WorkspaceRouting"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {}
    }
    SignalSpy { id: spy }
    SignalSpy { id: secondSpy }

    property var win: null

    function init() {
        win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        spy.target = win
        secondSpy.target = win
    }

    function part(name) {
        const item = findChild(win.contentItem, name)
        verify(item, name)
        return item
    }

    // A part as the user reaches it: a dock panel is built the first time its page shows (shown here,
    // left and shown again, so a panel connected twice would say so) and the floating pool's box when
    // the pool floats.
    function reach(name) {
        const page = ["mixerPanel", "samplerContainer", "pianoRollPanel"].indexOf(name)
        if (page >= 0) {
            win.panelOpen = true
            win.activePanel = page
            win.activePanel = (page + 1) % 3
            win.activePanel = page
        } else if (name === "floatingClipPool") {
            part("workspace").poolFloating = true
        }
        return part(name)
    }

    function listen(signalName) {
        spy.clear()
        spy.signalName = signalName
    }

    function calls(s) {
        return s.signalArguments.map(args => Array.from(args))
    }

    // The window's start values over the body's own: the switcher's −1 becomes 0, the dock closed.
    function test_start_up() {
        const body = part("workspace")
        compare([win.activePanel, win.panelOpen, part("panelSwitcher").activePanel], [0, false, 0])
        compare(findChild(part("panelSwitcher"), "tab0").tabState, 3, "the Mixer tab is lit over a closed dock")
        compare([part("dock").visible, part("dockSplitter").visible], [false, false])
        compare([part("explorerColumn").visible, part("dockedClipPool").visible], [true, true])
        compare(["clipPoolBox", "mixerPanel", "samplerContainer", "pianoRollPanel", "beatPopup", "clipMenuPanel"]
                    .map(n => findChild(win.contentItem, n)), [null, null, null, null, null, null],
                "nothing the window does not show is built")
        compare([body.tracksWidth, body.explorerWidth, body.dockHeight, body.poolWidth], [200, 300, 215, 230])
        compare([body.loopStart, body.loopEnd, body.loopEnabled, body.currentTool], [0, 16, false, 0])
        compare([body.metronomeOn, body.metronomeSound, body.metronomeVolume], [false, 0, 0.7])
        compare(part("headerBar").metronomeVolume, 0.7)
        compare(part("soundPanel").panelOpen, false, "the sound panel's switch is the dock's")
    }

    function test_relays_data() {
        const green = Qt.color("#00c853")
        return [
            { tag: "header close", from: "headerBar", signal: "closeApp", args: [], to: "closeApp", got: [] },
            { tag: "header minimise", from: "headerBar", signal: "minimizeWindow", args: [], to: "minimizeWindow", got: [] },
            { tag: "header window drag", from: "headerBar", signal: "windowDragMoved", args: [4, -3], to: "windowDragMoved", got: [4, -3] },
            { tag: "header window drag ended", from: "headerBar", signal: "windowDragEnded", args: [], to: "windowDragEnded", got: [] },
            { tag: "header theme", from: "headerBar", signal: "themeSelected", args: [6], to: "themeSelected", got: [6] },
            { tag: "header play", from: "headerBar", signal: "playToggled", args: [true], to: "playToggled", got: [true] },
            { tag: "header tempo", from: "headerBar", signal: "tempoChanged", args: [98.5], to: "tempoChanged", got: [98.5] },
            { tag: "header metronome", from: "headerBar", signal: "metronomeToggled", args: [true], to: "metronomeToggled", got: [true] },
            { tag: "header metronome sound", from: "headerBar", signal: "metronomeSoundEdited", args: [9], to: "metronomeSoundEdited", got: [9] },
            { tag: "header metronome volume", from: "headerBar", signal: "metronomeVolumeEdited", args: [1.5], to: "metronomeVolumeEdited", got: [1.5] },
            { tag: "header window drag start", from: "headerBar", signal: "startWindowDrag", args: [], to: "startWindowDrag", got: [] },
            { tag: "add track", from: "tracksPanel", signal: "addTrack", args: ["DRUM"], to: "addTrack", got: ["DRUM"] },
            { tag: "recolour track", from: "tracksPanel", signal: "recolorTrack", args: [2, 17], to: "recolorTrack", got: [2, 17] },
            { tag: "track list mute", from: "tracksPanel", signal: "mixerChannelChanged", args: ["muted", 1, 1], to: "mixerChannelChanged", got: ["muted", 1, 1] },
            { tag: "recolour clip", from: "arrangementCanvas", signal: "recolorClip", args: [1], to: "recolorClip", got: [1] },
            { tag: "copy clip", from: "arrangementCanvas", signal: "copyClip", args: [2], to: "copyClip", got: [2] },
            { tag: "delete clip", from: "arrangementCanvas", signal: "deleteClip", args: [3], to: "deleteClip", got: [3] },
            { tag: "fades", from: "arrangementCanvas", signal: "clipFadesChanged", args: [4, 0.5, 0.25], to: "clipFadesChanged", got: [4, 0.5, 0.25] },
            { tag: "gain", from: "arrangementCanvas", signal: "clipGainChanged", args: [11, -6], to: "clipGainChanged", got: [11, -6] },
            { tag: "glue", from: "arrangementCanvas", signal: "glueClip", args: [5], to: "glueClip", got: [5] },
            { tag: "move", from: "arrangementCanvas", signal: "clipMoved", args: [6, 2, 8.5], to: "clipMoved", got: [6, 2, 8.5] },
            { tag: "paste", from: "arrangementCanvas", signal: "pasteClip", args: [12.5, 3], to: "pasteClip", got: [12.5, 3] },
            { tag: "rename", from: "arrangementCanvas", signal: "renameClip", args: [7, "Verse"], to: "renameClip", got: [7, "Verse"] },
            { tag: "resize", from: "arrangementCanvas", signal: "clipResized", args: [8, -1, 4, 2], to: "clipResized", got: [8, -1, 4, 2] },
            { tag: "split at an offset", from: "arrangementCanvas", signal: "splitClip", args: [9, 1.5], to: "splitClip", got: [9, 1.5] },
            { tag: "draw", from: "arrangementCanvas", signal: "addMidiClip", args: [4, 1, 8], to: "addMidiClip", got: [4, 1, 8] },
            { tag: "open", from: "arrangementCanvas", signal: "openPianoRoll", args: [10], to: "openPianoRoll", got: [10] },
            { tag: "wheel", from: "arrangementCanvas", signal: "timelineWheel", args: [0, -120, 300, true, false, true, 80],
              to: "timelineWheel", got: [0, -120, 300, true, false, true, 80] },
            { tag: "seek", from: "arrangementCanvas", signal: "seek", args: [16], to: "seek", got: [16] },
            { tag: "rectangle, tracks truncated", from: "arrangementCanvas", signal: "selectClipsInRect", args: [1, 9, 2.9, -0.5],
              to: "selectClipsInRect", got: [1, 9, 2, 0] },
            { tag: "rectangle 1.7 … 3.2", from: "arrangementCanvas", signal: "selectClipsInRect", args: [0, 4, 1.7, 3.2],
              to: "selectClipsInRect", got: [0, 4, 1, 3] },
            { tag: "rectangle, NaN and huge tracks", from: "arrangementCanvas", signal: "selectClipsInRect", args: [0, 4, NaN, 1e12],
              to: "selectClipsInRect", got: [0, 4, 0, 2147483647] },
            { tag: "add insert", from: "mixerPanel", signal: "addInsert", args: [0], to: "addInsert", got: [0] },
            { tag: "remove insert", from: "mixerPanel", signal: "removeInsert", args: [1, 2], to: "removeInsert", got: [1, 2] },
            { tag: "toggle insert", from: "mixerPanel", signal: "toggleInsert", args: [3, 4], to: "toggleInsert", got: [3, 4] },
            { tag: "mixer channel", from: "mixerPanel", signal: "mixerChannelChanged", args: ["pan", 2, 0.25], to: "mixerChannelChanged", got: ["pan", 2, 0.25] },
            { tag: "mixer pop-out", from: "mixerPanel", signal: "detachClicked", args: [], to: "detachPanel", got: [0] },
            { tag: "sampler pop-out", from: "samplerContainer", signal: "detachClicked", args: [], to: "detachPanel", got: [1] },
            { tag: "piano-roll pop-out", from: "pianoRollPanel", signal: "detach", args: [], to: "detachPanel", got: [2] },
            { tag: "sampler load", from: "samplerContainer", signal: "loadClicked", args: [], to: "loadSample", got: [0] },
            { tag: "docked pool drag: no path", from: "dockedClipPool", signal: "dragStarted", args: ["Bass A", "1.1", "8 beats", green, true],
              to: "beginDrag", got: ["Bass A", "", "1.1", "8 beats", green, true] },
            { tag: "floating pool drag: no path", from: "floatingClipPool", signal: "dragStarted", args: ["Drums A", "2.1", "4 beats", green, false],
              to: "beginDrag", got: ["Drums A", "", "2.1", "4 beats", green, false] },
            { tag: "pool drag moved", from: "dockedClipPool", signal: "dragMoved", args: [300, 200], to: "dragMoved", got: [300, 200] },
            { tag: "pool drag ended", from: "floatingClipPool", signal: "dragEnded", args: [], to: "dragEnded", got: [] },
            { tag: "explorer drag: no texts", from: "explorerPanel", signal: "beginDrag", args: ["kick", "/s/kick.wav", "WAV", green, false],
              to: "beginDrag", got: ["kick", "/s/kick.wav", "", "", green, false] },
            { tag: "explorer drag moved", from: "explorerPanel", signal: "dragMoved", args: [10, 20], to: "dragMoved", got: [10, 20] },
            { tag: "explorer drag ended", from: "explorerPanel", signal: "dragEnded", args: [], to: "dragEnded", got: [] },
            { tag: "open folder", from: "explorerPanel", signal: "openFolder", args: ["/home"], to: "openFolder", got: ["/home"] },
            { tag: "computer", from: "explorerPanel", signal: "showComputer", args: [], to: "showComputer", got: [] },
            { tag: "folder up", from: "explorerPanel", signal: "folderUp", args: [], to: "folderUp", got: [] },
            { tag: "history", from: "explorerPanel", signal: "goToHistory", args: [-1], to: "explorerGoToHistory", got: [-1] },
            { tag: "open path", from: "explorerPanel", signal: "openPath", args: ["/media"], to: "openPath", got: ["/media"] },
            { tag: "search", from: "explorerPanel", signal: "searchChanged", args: ["kick"], to: "explorerSearchChanged", got: ["kick"] },
            { tag: "file chosen", from: "explorerPanel", signal: "fileChosen", args: ["/s/kick.wav"], to: "explorerFileChosen", got: ["/s/kick.wav"] },
        ]
    }

    function test_relays(data) {
        listen(data.to)
        const panel = reach(data.from)
        panel[data.signal](...data.args)
        compare(calls(spy), [data.got])
    }

    // A clip's own edits start in its track lane and travel the same road.
    function test_from_a_track_lane() {
        const lane = findChild(part("arrangementCanvas"), "rowRepeater").itemAt(0)
        verify(lane)
        listen("clipGainChanged")
        lane.gainChanged(2, -3)
        compare(calls(spy), [[2, -3]])
        listen("splitClip")
        lane.splitRequested(1, 0.5)
        compare(calls(spy), [[1, 0.5]])
        lane.clicked(1)
        compare(win.selectedClip, 1)
    }

    function test_the_loop_switch_is_stored_before_it_is_reported() {
        let stored = null
        const body = part("workspace")
        win.loopToggled.connect(on => stored = body.loopEnabled)
        part("headerBar").loopToggled(true)
        compare(stored, true)
        compare(part("arrangementCanvas").loopEnabled, true, "the arrangement shows the loop")
    }

    function test_the_tool_palette_chooses_the_tool() {
        listen("toolChanged")
        part("headerBar").toolChanged(3)
        compare(calls(spy), [[3]])
        compare(part("workspace").currentTool, 3)
        compare(part("arrangementCanvas").tool, 3)
    }

    function test_the_master_volume_data() {
        return [
            { tag: "five channels: the last", volumes: [0.8, 0.8, 0.8, 0.8, 0.8], got: [["volume", 4, 0.5]],
              after: [0.8, 0.8, 0.8, 0.8, 0.5] },
            { tag: "one channel", volumes: [0.8], got: [["volume", 0, 0.5]], after: [0.5] },
            { tag: "no channel: nothing written or raised", volumes: [], got: [], after: [] },
        ]
    }

    function test_the_master_volume(data) {
        win.mixerVolumes = data.volumes
        const sound = part("soundPanel")
        compare(sound.volume, data.volumes.length ? 0.8 : 0, "the knob shows the master's row")
        listen("mixerChannelChanged")
        sound.volumeEdited(0.5)
        compare(calls(spy), data.got)
        compare(win.mixerVolumes, data.after)
        win.mixerVolumes = [0.1, 0.3]
        compare(sound.volume, 0.3, "and follows the mixer's changes")
    }

    // One selected clip for the window: what a pool click or the application selects is what the
    // arrangement outlines, and a press on the arrangement's empty area leaves nothing for Delete.
    function test_one_selected_clip_for_pools_canvas_and_window() {
        const canvas = part("arrangementCanvas")
        part("dockedClipPool").clipClicked(7)
        compare([win.selectedClip, canvas.selectedClip], [7, 7], "a docked pool click")
        reach("floatingClipPool").clipClicked(2)
        compare([win.selectedClip, canvas.selectedClip], [2, 2], "a floating pool click")
        win.selectedClip = -1
        compare(canvas.selectedClip, -1, "the application's choice")
        canvas.clipSelected(4)
        canvas.selectedClip = 4
        compare(win.selectedClip, 4, "a clip clicked on the arrangement")
        canvas.selectedClip = -1
        compare(win.selectedClip, -1, "a press on the empty arrangement")
    }

    function test_selections_are_answered_in_the_body() {
        part("arrangementCanvas").clipSelected(5)
        compare(win.selectedClip, 5)
        part("dockedClipPool").clipClicked(7)
        compare(win.selectedClip, 7)
        reach("floatingClipPool").clipClicked(2)
        compare(win.selectedClip, 2)
        part("tracksPanel").trackClicked(2)
        compare([part("workspace").selectedTrack, part("arrangementCanvas").selectedTrack], [2, 2])
        part("arrangementCanvas").selectedTrack = 1
        compare(part("tracksPanel").selectedTrack, 1, "one selected track for both")
        win.zoomY = 1.5
        compare([part("tracksPanel").zoomY, part("arrangementCanvas").zoomY], [1.5, 1.5], "one zoom for both")
        listen("timelineWheel")
        part("tracksPanel").zoomWheel(0, 10, 120)
        compare(calls(spy), [[0, 10, 0, false, false, true, 120]], "the list's Alt-wheel is the lanes'")
    }

    function test_load_carries_the_selected_beat_row() {
        win.selectedBeatRow = 5
        listen("loadSample")
        reach("samplerContainer").loadClicked()
        compare(calls(spy), [[5]])
    }

    function test_a_press_on_the_canvas_gives_the_shortcuts_the_focus() {
        win.show()
        waitForRendering(win.contentItem)
        const field = findChild(win.contentItem, "keyScope")
        part("explorerPanel").forceActiveFocus()
        part("arrangementCanvas").canvasPressed()
        verify(field.activeFocus)
    }

    function test_loop_region_reports() {
        listen("loopRegionChanged")
        const body = part("workspace")
        body.loopEnd = 8
        compare(calls(spy), [[0, 8]], "one change, one report")
        body.loopEnd = 8
        compare(spy.count, 1, "no change, no report")

        // A loop band dragged on the ruler is the loop played: it reaches the body and the window.
        spy.clear()
        findChild(part("arrangementCanvas"), "ruler").loopRegionChanged(4, 12)
        compare([body.loopStart, body.loopEnd], [4, 12])
        compare(calls(spy), [[4, 8], [4, 12]], "each value reports with both current values")
        body.loopStart = 2
        compare(part("arrangementCanvas").loopStart, 2, "the canvas still follows the body")
    }
}

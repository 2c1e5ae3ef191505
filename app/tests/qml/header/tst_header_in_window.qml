import QtQuick
import QtTest
import Zorvi

// The header in the main window, end to end: what its controls change in the arrangement and which of
// the window's callbacks they reach.
TestCase {
    id: testCase
    name: "HeaderInWindow"
    when: windowShown

    Component {
        id: windowComponent
        MainWindow {}
    }
    SignalSpy { id: spy }

    property var win: null

    function init() {
        win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        waitForRendering(win.contentItem)
        spy.target = win
    }

    function cleanup() {
        Theme.themeIndex = 0
        ArrangementDrag.snap = true
    }

    function part(item, name) { const p = findChild(item, name); verify(p, name); return p }
    function header() { return part(win.contentItem, "headerBar") }
    function listen(name) { spy.signalName = name; spy.clear() }
    function calls() { return spy.signalArguments.map(a => Array.from(a)) }

    function test_the_palette_reaches_the_canvas_and_the_cursor() {
        const canvas = part(win.contentItem, "arrangementCanvas")
        listen("toolChanged")
        mouseClick(part(header(), "tool-erase"))
        compare(calls(), [[5]])
        compare(canvas.tool, 5)
    }

    function test_the_switches_reach_the_arrangement() {
        const canvas = part(win.contentItem, "arrangementCanvas")
        compare([win.snapEnabled, ArrangementDrag.snap, canvas.followPlayhead], [true, true, true])
        mouseClick(part(header(), "snapToggle"))
        compare([win.snapEnabled, ArrangementDrag.snap], [false, false])
        mouseClick(part(header(), "forwardToggle"))
        compare(canvas.followPlayhead, false, "the forward toggle stops the view following the playhead")
    }

    function test_transport_controls_reach_the_window() {
        const bar = part(header(), "transportBar")
        listen("playToggled")
        mouseClick(part(bar, "playButton"))
        compare(calls(), [[true]])
        listen("tempoChanged")
        const field = part(part(bar, "tempoBox"), "tempoField")
        field.forceActiveFocus()
        field.text = "95"
        keyClick(Qt.Key_Return)
        mouseWheel(part(bar, "tempoBox"), 10, 9, 0, 120)
        compare(calls(), [[95], [121]])
        verify(part(win.contentItem, "keyScope").activeFocus, "after Enter the shortcuts have the keyboard again")
        win.bpm = 96
        compare(field.text, "96", "the tempo the application stores shows in the box")
        win.playheadTick = 4320
        compare(part(part(bar, "positionReadout"), "positionText").text, "02:01:480")
        listen("metronomeToggled")
        mouseClick(part(bar, "metronomeButton"))
        compare(calls(), [[true]])
        listen("metronomeSoundEdited")
        mousePress(part(bar, "metronomeButton"), 9, 9, Qt.RightButton)
        mouseRelease(part(bar, "metronomeButton"), 9, 9, Qt.RightButton)
        tryVerify(() => bar.popup && bar.popup.opened, 30000)
        mouseClick(part(bar.popup.contentItem, "soundRow").children[2])
        compare(calls(), [[2]])
    }

    // From the narrowest window up: every control of the header stands clear of the others and inside
    // the bar, and a click on the last tool chooses it (under play and stop it started playback).
    function test_no_control_stands_over_another_data() {
        return [1280, 1300, 1320, 1330, 1360, 1500].map(w => ({ tag: w + " px", width: w }))
    }
    function test_no_control_stands_over_another(data) {
        win.width = data.width
        tryCompare(header(), "width", data.width, 30000)
        const names = ["title"].concat(header().menuLabels.map(l => "menu-" + l),
            ["undoButton", "redoButton", "forwardToggle", "snapToggle", "keyDropdown", "themeDropdown"],
            ["select", "slice", "glue", "stretch", "draw", "erase"].map(t => "tool-" + t),
            ["playButton", "stopButton", "recordButton", "loopButton", "positionReadout", "metronomeButton",
             "tempoBox", "meterBox", "minimizeDot", "fullScreenDot", "closeDot"])
        const spans = names.map(n => { const p = part(header(), n); const x = p.mapToItem(header(), 0, 0).x; return [x, x + p.width] })
        for (let i = 1; i < spans.length; ++i)
            verify(spans[i][0] >= spans[i - 1][1], names[i] + " starts at " + spans[i][0] + ", before " + names[i - 1] + " ends at " + spans[i - 1][1])
        verify(spans[spans.length - 1][1] <= data.width, "the close dot is inside the bar")
        listen("playToggled")
        mouseClick(part(header(), "tool-erase"))
        compare(part(header(), "toolPalette").activeTool, 5)
        compare(spy.count, 0, "a click on erase plays nothing")
        mouseClick(part(header(), "tool-select"))
    }

    function test_theme_and_window_dots_reach_the_window() {
        listen("themeSelected")
        const box = part(header(), "themeDropdown")
        mouseClick(box)
        tryVerify(() => box.popup && box.popup.opened, 30000)
        const rows = Array.from(box.popup.contentItem.contentItem.children[0].children).filter(r => r.modelData !== undefined)
        mouseClick(rows[4])
        compare(calls(), [[4]])
        compare(Theme.themeIndex, 4)
        listen("minimizeWindow")
        mouseClick(part(header(), "minimizeDot"))
        compare(spy.count, 1)
        listen("closeApp")
        mouseClick(part(header(), "closeDot"))
        compare(spy.count, 1)
    }
}

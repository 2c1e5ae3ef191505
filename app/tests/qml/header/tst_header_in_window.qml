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
        tryVerify(() => bar.popup && bar.popup.opened)
        mouseClick(part(bar.popup.contentItem, "soundRow").children[2])
        compare(calls(), [[2]])
    }

    function test_theme_and_window_dots_reach_the_window() {
        listen("themeSelected")
        const box = part(header(), "themeDropdown")
        mouseClick(box)
        tryVerify(() => box.popup && box.popup.opened)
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

import QtQuick
import QtTest
import Zorvi

// The clip context menu: built when it first opens, where it stands near the window's edges, what each
// entry raises, what closes it, and the colours of its rows.
TestCase {
    id: testCase
    name: "ClipMenu"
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
            acceptedButtons: Qt.AllButtons
            onPressed: presses += 1
        }
    }
    Component {
        id: labelComponent
        ClipMenuEntryLabel {}
    }
    SignalSpy { id: spy }

    property var win: null
    property var panel: null

    function init() {
        win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        waitForRendering(win.contentItem)
        panel = null
    }

    function cleanup() {
        ClipMenuState.open = false
        ClipMenuState.clipId = -1
        ClipMenuState.x = 0
        ClipMenuState.y = 0
    }

    // A shown window resizes once the window system has answered.
    function resize(w, h) {
        win.width = w
        win.height = h
        tryCompare(win.contentItem, "width", w, 30000)
        tryCompare(win.contentItem, "height", h, 30000)
    }

    function openAt(clipId, x, y) {
        ClipMenuState.clipId = clipId
        ClipMenuState.x = x
        ClipMenuState.y = y
        ClipMenuState.open = true
        panel = findChild(win.contentItem, "clipMenuPanel")
        verify(panel)
    }

    // Nothing of the menu exists before it first opens; closed, it stays, hidden, for the next opening.
    function test_built_when_first_opened() {
        compare(findChild(win.contentItem, "clipMenuPanel"), null)
        openAt(1, 10, 10)
        const first = panel
        ClipMenuState.open = false
        compare(findChild(win.contentItem, "clipMenuLayer").visible, false)
        openAt(2, 300, 200)
        verify(panel === first, "the same menu opens again")
        compare([panel.x, panel.y], [300, 200])
    }

    function test_placement_data() {
        return [
            { tag: "top left corner", w: 1380, h: 880, x: 0, y: 0, left: 4, top: 4 },
            { tag: "inside", w: 1380, h: 880, x: 300, y: 200, left: 300, top: 200 },
            { tag: "near the right edge", w: 1280, h: 880, x: 1200, y: 100, left: 1126, top: 100 },
            { tag: "near the bottom edge", w: 1380, h: 720, x: 100, y: 700, left: 100, top: 594 },
            { tag: "past both far edges", w: 1280, h: 720, x: 5000, y: 5000, left: 1126, top: 594 },
        ]
    }

    function test_placement(data) {
        resize(data.w, data.h)
        openAt(1, data.x, data.y)
        compare([panel.x, panel.y, panel.width], [data.left, data.top, 150])
        compare(panel.height, 101, "the rows and their padding, not the window")
    }

    function test_a_resize_moves_the_open_menu() {
        openAt(1, 1300, 860)
        compare([panel.x, panel.y], [1226, 754])
        resize(1280, 720)
        compare([panel.x, panel.y], [1126, 594])
        compare([ClipMenuState.x, ClipMenuState.y], [1300, 860])
    }

    function test_entries_act_on_the_menus_clip_data() {
        return [
            { tag: "Copy", row: 0, callback: "copyClip" },
            { tag: "Duplicate", row: 1, callback: "duplicateClip" },
            { tag: "Change Color", row: 2, callback: "recolorClip" },
            { tag: "Delete", row: 4, callback: "deleteClip" },
        ]
    }

    function test_entries_act_on_the_menus_clip(data) {
        win.selectedClip = 3
        win.beatOpen = true  // the menu is over the beat pop-up and takes the click first
        openAt(7, 100, 100)
        spy.target = win
        spy.signalName = data.callback
        spy.clear()
        const row = findChild(panel, "clipMenuRow" + data.row)
        verify(row)
        mouseClick(row, 40, row.height / 2)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 7, "the clip the menu opened on, not the selection")
        compare(ClipMenuState.open, false)
        compare(ClipMenuState.clipId, 7)
    }

    function test_clicks_that_close_without_an_action_data() {
        return [
            { tag: "the separator", px: 40, py: 74.2 },
            { tag: "the panel's border", px: 0.5, py: 50 },
            { tag: "outside the panel", px: 600, py: 300 },
            { tag: "the panel below the rows", px: 40, py: 100.2 },
        ]
    }

    function test_clicks_that_close_without_an_action(data) {
        openAt(7, 100, 100)
        const probe = probeComponent.createObject(findChild(win.contentItem, "workspace"))
        spy.target = win
        spy.signalName = "clipMenuActivated"
        spy.clear()
        mouseClick(panel, data.px, data.py)
        compare(spy.count, 0)
        compare(ClipMenuState.open, false)
        compare(probe.presses, 0, "nothing reaches the body")
    }

    function test_other_buttons_leave_it_open() {
        openAt(7, 100, 100)
        const probe = probeComponent.createObject(findChild(win.contentItem, "workspace"))
        mouseClick(win.contentItem, 900, 600, Qt.RightButton)
        compare(ClipMenuState.open, true)
        compare(probe.presses, 0)
        ClipMenuState.open = false
        mouseClick(win.contentItem, 900, 600, Qt.RightButton)
        compare(probe.presses, 1, "closed, the body gets presses again")
    }

    function test_unknown_entries_raise_nothing() {
        spy.target = win
        for (const name of ["copyClip", "duplicateClip", "recolorClip", "deleteClip"]) {
            spy.signalName = name
            spy.clear()
            win.clipMenuActivated("Copy")
            win.clipMenuActivated("toString")
            compare(spy.count, 0, name)
        }
    }

    function test_hover_tints_entries_only() {
        openAt(7, 100, 100)
        const copy = findChild(panel, "clipMenuRow0")
        const separator = findChild(panel, "clipMenuRow3")
        mouseMove(copy, 40, 12)
        const tint = copy.children[0].color
        compare([tint.r, tint.g, tint.b], [Theme.accent.r, Theme.accent.g, Theme.accent.b])
        fuzzyCompare(tint.a, 0.18, 0.003)
        mouseMove(separator, 40, 0.5)
        compare(separator.children[0].color, Qt.rgba(0, 0, 0, 0))
        compare(copy.children[0].color, Qt.rgba(0, 0, 0, 0))
    }

    function test_label_colours() {
        const entries = win.clipMenuEntries
        compare(entries.map(e => e.label), ["Copy", "Duplicate", "Change Color", "", "Delete"])
        const danger = createTemporaryObject(labelComponent, testCase, { entry: entries[4] })
        compare(danger.color, Theme.amber)
        const plain = createTemporaryObject(labelComponent, testCase, { entry: entries[0] })
        compare(plain.color, Theme.text)
        const dimmed = createTemporaryObject(labelComponent, testCase, { entry: { label: "x", disabled: true, danger: true } })
        compare(Math.round(dimmed.color.a * 255), 153)
        compare([dimmed.color.r, dimmed.color.g, dimmed.color.b], [Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b])
        compare([plain.font.pixelSize, plain.font.weight], [9, Font.Bold])
    }

    // The open menu blocks the pointer and takes the keyboard: typing does not reach the search field that
    // had it, Escape closes the menu, and the keyboard goes back to the window's shortcuts.
    function test_the_open_menu_takes_the_keyboard() {
        const search = findChild(win.contentItem, "searchInput")
        mouseClick(search)
        tryVerify(() => search.activeFocus, 30000)
        openAt(1, 300, 200)
        keyClick(Qt.Key_Q)
        compare(win.explorerSearchText, "", "the field under the menu got nothing")
        keyClick(Qt.Key_Escape)
        compare(ClipMenuState.open, false)
        verify(findChild(win.contentItem, "keyScope").activeFocus)
    }
}

import QtQuick
import QtTest
import Zorvi

// The browser row: its columns share the width beyond their texts 4 : 1 : 1 : 1.5 : 2, its size
// text, hover and selection, and the pointer gesture that is either a click or a drag, never both.
TestCase {
    id: testCase
    name: "BrowserRow"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 700
    height: 200

    Component {
        id: rowComponent
        BrowserRow {
            x: 50
            y: 40
            width: 600
            name: "kick 01.wav"
            icon: "explorer-wave"
            typeText: "WAV"
            extension: "wav"
            displaySize: 2048
            dateText: "05/03/2024 14:07"
        }
    }
    SignalSpy { id: clicks; signalName: "clicked" }
    SignalSpy { id: starts; signalName: "dragStarted" }
    SignalSpy { id: moves; signalName: "dragMoved" }
    SignalSpy { id: ends; signalName: "dragEnded" }

    property var row: null
    property var events: []

    function init() {
        row = createTemporaryObject(rowComponent, testCase)
        verify(row)
        for (const spy of [clicks, starts, moves, ends]) {
            spy.target = row
            spy.clear()
        }
        events = []
        row.dragStarted.connect(() => events.push("started"))
        row.dragMoved.connect((x, y) => events.push("moved " + x + "," + y))
        row.dragEnded.connect(() => events.push("ended"))
        row.clicked.connect(() => events.push("clicked"))
    }

    function part(name) {
        const item = findChild(row, name)
        verify(item, name)
        return item
    }

    // Wider than the texts, the spare width goes to the columns 4 : 1 : 1 : 1.5 : 2; narrower, they
    // give it up in the same shares (none reaches its minimum at these widths).
    function test_columns_share_the_width_by_their_stretch_data() {
        return [{ tag: "wider than the texts", width: 600 }, { tag: "narrower than the texts", width: 200 }]
    }

    function test_columns_share_the_width_by_their_stretch(data) {
        row.width = data.width
        const columns = [part("nameText").parent, part("typeColumn"), part("extColumn"), part("sizeColumn"), part("dateColumn")]
        const natural = [part("nameText"), part("typeColumn"), part("extColumn"), part("sizeColumn"), part("dateColumn")]
            .map(t => Math.ceil(t.implicitWidth))
        natural[0] += 22
        const stretch = [4, 1, 1, 1.5, 2]
        const share = (columns[0].width - natural[0]) / 4
        verify(data.width > 300 ? share > 0 : share < 0, "share " + share)
        for (let i = 0; i < 5; ++i)
            fuzzyCompare((columns[i].width - natural[i]) / stretch[i], share, 0.01, "column " + i)
        compare(columns[0].x, 8)
        for (let i = 1; i < 5; ++i)
            fuzzyCompare(columns[i].x, columns[i - 1].x + columns[i - 1].width + 8, 0.01, "column " + i)
        fuzzyCompare(columns[4].x + columns[4].width, data.width - 8, 0.01, "8 px padding at the right")
        compare(part("extColumn").text, "WAV", "the extension in upper case")
    }

    function test_size_text_data() {
        return [
            { tag: "drive without a size", size: 0, drive: true, text: "Drive" },
            { tag: "nothing", size: 0, drive: false, text: "\u2014" },
            { tag: "negative", size: -5, drive: false, text: "\u2014" },
            { tag: "a drive with a size shows it", size: 1023, drive: true, text: "1023 B" },
            { tag: "kilobytes cut", size: 1048575, drive: false, text: "1023 KB" },
            { tag: "3 GiB", size: 3221225472, drive: false, text: "3072 MB" }
        ]
    }

    function test_size_text(data) {
        row.displaySize = data.size
        row.isDrive = data.drive
        compare(part("sizeColumn").text, data.text)
    }

    function test_hover_and_selection_looks() {
        const background = part("selectionBar").parent
        compare(background.color, Qt.rgba(0, 0, 0, 0))
        mouseMove(row, 100, 14)
        compare([row.hoverState, background.color], [1, Theme.border])
        row.selected = true
        compare(row.hoverState, 0, "hovering a selected row is no hover")
        compare([background.color, part("selectionBar").visible, part("nameText").color, part("rowIcon").tint],
                [Theme.border, true, Theme.text, Theme.accent])
        mouseMove(testCase, 5, 5)
        compare(background.color, Theme.border, "selected without the pointer")
        row.selected = false
        compare([background.color, part("nameText").color, part("rowIcon").tint],
                [Qt.rgba(0, 0, 0, 0), Theme.textMuted, Theme.textMuted])
        row.isDrive = true
        compare(part("typeColumn").color, Theme.accent)
    }

    function test_gestures_data() {
        return [
            { tag: "a click", draggable: true, moves: [], events: ["clicked"] },
            { tag: "6 px is no drag", draggable: true, moves: [[106, 14], [100, 20]], events: ["clicked"] },
            { tag: "7 px starts one, moved in the same event", draggable: true, moves: [[107, 14], [130, 20]],
              events: ["started", "moved 157,54", "moved 180,60", "ended"] },
            { tag: "a row that does not drag only clicks", draggable: false, moves: [[200, 20]], events: ["clicked"] }
        ]
    }

    // Pressed at (100, 14) of a row whose top-left is at (50, 40) in the window.
    function test_gestures(data) {
        row.draggable = data.draggable
        mousePress(row, 100, 14, Qt.LeftButton)
        for (const [x, y] of data.moves)
            mouseMove(row, x, y, -1, Qt.LeftButton)
        const last = data.moves.length ? data.moves[data.moves.length - 1] : [100, 14]
        mouseRelease(row, last[0], last[1], Qt.LeftButton)
        compare(events, data.events)
        compare([row.pressArmed, row.dragging], [false, false])
    }

    function test_after_a_drag_the_next_click_is_a_click() {
        row.draggable = true
        mouseDrag(row, 100, 14, 40, 0, Qt.LeftButton)
        compare([starts.count, ends.count, clicks.count], [1, 1, 0])
        mouseClick(row, 100, 14)
        compare(clicks.count, 1)
    }

    function test_a_secondary_release_ends_the_drag() {
        row.draggable = true
        mousePress(row, 100, 14, Qt.LeftButton)
        mouseMove(row, 150, 14, -1, Qt.LeftButton)
        mousePress(row, 150, 14, Qt.RightButton)
        mouseRelease(row, 150, 14, Qt.RightButton)
        compare([starts.count, ends.count, row.dragging], [1, 1, false])
        mouseMove(row, 180, 14, -1, Qt.LeftButton)
        compare(moves.count, 1, "no longer armed: moves are nobody's")
        mouseRelease(row, 180, 14, Qt.LeftButton)
        compare([ends.count, clicks.count], [1, 0])
    }
}

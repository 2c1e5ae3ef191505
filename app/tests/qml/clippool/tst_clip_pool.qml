import QtQuick
import QtTest
import Zorvi
import Zorvi.clippool

// The clip pool: its rows' texts and colours, the 6 px line between a click and a drag, the pattern
// rows, the column around the lists, and the lists following their models row by row.
Item {
    id: root
    width: 400
    height: 700

    ListModel { id: clipModel }

    ClipPool {
        id: pool
        x: 20
        y: 10
        width: 220
        height: 600
        clips: clipModel
    }
    SignalSpy { id: clicks; target: pool; signalName: "clipClicked" }
    SignalSpy { id: starts; target: pool; signalName: "dragStarted" }
    SignalSpy { id: moves; target: pool; signalName: "dragMoved" }
    SignalSpy { id: ends; target: pool; signalName: "dragEnded" }
    SignalSpy { id: patternPicks; target: BeatSequencerState; signalName: "selectPattern" }

    TestCase {
        name: "ClipPool"
        when: windowShown

        // Every callback of the pool in the order it came.
        property var events: []
        Connections {
            target: pool
            function onClipClicked(id) { tc.events.push(["clicked", id]) }
            function onDragStarted(name, position, length, strip, midi) { tc.events.push(["started", name]) }
            function onDragMoved(x, y) { tc.events.push(["moved", x, y]) }
            function onDragEnded() { tc.events.push(["ended"]) }
        }
        id: tc

        function clip(name, start, length, color, midi, id) {
            return { name: name, image: "", start: start, color: color, fadeIn: 0, fadeOut: 0, gainDb: 0, id: id,
                     length: length, track: 0, isMidi: midi, selected: false }
        }

        function init() {
            Theme.themeIndex = 0
            clipModel.clear()
            clipModel.append([clip("Drums A", 0, 4, 0, true, 11), clip("Vocal", 8, 2.25, 0, false, 12),
                              clip("Bass", 1.25, 2.04, 21, true, 13)])
            BeatSequencerState.patternNames = []
            BeatSequencerState.patternLengths = []
            for (const spy of [clicks, starts, moves, ends, patternPicks]) spy.clear()
            events = []
        }

        // The rows a list has made, in order: each list is a list view, with rows for the part it shows
        // and a little beyond, by index.
        function rowsOf(listName) {
            const list = findChild(pool, listName)
            const rows = []
            list.forceLayout()
            for (let i = 0; i < list.count; ++i)
                if (list.itemAtIndex(i))
                    rows.push(list.itemAtIndex(i))
            return rows
        }
        function texts(row) { return [findChild(row, "title").text, findChild(row, "info").text] }

        function test_clip_rows_show_name_position_and_length() {
            compare(rowsOf("clipList").map(texts), [["Drums A", "Pos 0  \u00b7  Len 4"],
                                                    ["Vocal", "Pos 8  \u00b7  Len 2.3"],
                                                    ["Bass", "Pos 1.3  \u00b7  Len 2"]])
            const row = rowsOf("clipList")[1]
            compare([row.y, row.width, row.height, findChild(row, "card").border.width], [42, 204, 38, 1])
            const strip = findChild(row, "strip")
            compare([strip.width, strip.height, strip.y], [4, 38 * 0.9, 1.9])
            const title = findChild(row, "title")
            const info = findChild(row, "info")
            compare([title.x, info.x, info.y - title.y - title.height], [12, 12, 2])
            fuzzyCompare(title.y + (title.height + 2 + info.height) / 2, row.height / 2, 0.001, "centred together")
        }

        function test_strip_colours_data() {
            return [
                { tag: "no colour, MIDI", row: 0, want: () => Theme.green },
                { tag: "no colour, audio", row: 1, want: () => Theme.accent },
                { tag: "21 is the palette's second", row: 2, want: () => Qt.color("#4F8AE0") },
            ]
        }

        function test_strip_colours(data) {
            Theme.themeIndex = 6
            const row = rowsOf("clipList")[data.row]
            compare(findChild(row, "strip").color, data.want())
            compare(row.stripColor, data.want())
        }

        function test_click_or_drag_data() {
            return [
                { tag: "6 px both ways is a click", dx: 6, dy: 6, want: [["clicked", 12]] },
                { tag: "7 px sideways drags", dx: 7, dy: 0, want: [["started", "Vocal"], ["moved", 20 + 8 + 20 + 7, 10 + 38 + 42 + 10], ["ended"]] },
                { tag: "7 px up drags", dx: 0, dy: -7, want: [["started", "Vocal"], ["moved", 20 + 8 + 20, 10 + 38 + 42 + 3], ["ended"]] },
            ]
        }

        function test_click_or_drag(data) {
            const row = rowsOf("clipList")[1]
            const area = findChild(row, "pointerArea")
            mousePress(area, 20, 10)
            mouseMove(area, 20 + data.dx, 10 + data.dy)
            mouseRelease(area, 20 + data.dx, 10 + data.dy)
            compare(events, data.want)
            compare([row.pointerDown, row.dragging], [false, false])
        }

        function test_a_drag_fades_the_row_and_carries_the_clip() {
            const row = rowsOf("clipList")[2]
            const area = findChild(row, "pointerArea")
            mousePress(area, 30, 10)
            mouseMove(area, 45, 10)
            compare(Array.from(starts.signalArguments[0]), ["Bass", "1.3", "2", Qt.color("#4F8AE0"), true])
            compare(pool.dragClipId, 13)
            verify(row.dragging)
            tryCompare(row, "opacity", 0.35, 30000)
            mouseMove(area, 80, 200)
            mouseMove(area, 90, 210)
            compare(moves.count, 3, "the starting move, then every move")
            mouseRelease(area, 90, 210)
            compare([clicks.count, ends.count], [0, 1])
            tryCompare(row, "opacity", 1, 30000)
        }

        function test_other_buttons() {
            const area = findChild(rowsOf("clipList")[0], "pointerArea")
            mousePress(area, 20, 10, Qt.RightButton)
            mouseMove(area, 60, 10, -1, Qt.RightButton)
            mouseRelease(area, 60, 10, Qt.RightButton)
            compare(events, [], "a right press does nothing")
            mousePress(area, 20, 10)
            mousePress(area, 20, 10, Qt.RightButton)
            mouseRelease(area, 20, 10, Qt.RightButton)
            compare(events, [["clicked", 11]], "the right button's release ends the left press")
            mouseRelease(area, 20, 10)
            compare(events.length, 1)
        }

        function test_a_double_click_is_two_clicks() {
            mouseDoubleClickSequence(findChild(rowsOf("clipList")[0], "pointerArea"), 20, 10)
            compare(events, [["clicked", 11], ["clicked", 11]])
        }

        function test_pattern_rows() {
            BeatSequencerState.patternNames = ["BEAT SEQUENCER", "Fill", "Break"]
            BeatSequencerState.patternLengths = [4, 2.5]
            const rows = rowsOf("patternList")
            compare(rows.map(texts), [["BEAT SEQUENCER", "Len 4"], ["Fill", "Len 2.5"], ["Break", "Len 4"]])
            compare([findChild(rows[0], "card").border.width, findChild(rows[0], "strip").color], [0, Theme.accent])
            mouseClick(findChild(rows[2], "pointerArea"), 20, 10)
            compare(patternPicks.signalArguments.map(a => Array.from(a)), [[2]])
            compare(clicks.count, 0, "a pattern's click does not go through the pool")
            const area = findChild(rows[1], "pointerArea")
            pool.dragClipId = 5
            mousePress(area, 20, 10)
            mouseMove(area, 20, 30)
            mouseRelease(area, 20, 30)
            compare(Array.from(starts.signalArguments[0]), ["Fill", "", "2.5", Theme.accent, true])
            compare(pool.dragClipId, -1, "a pattern carries no clip")
            compare(patternPicks.count, 1)
        }

        function test_pattern_rows_follow_a_replaced_list_row_by_row() {
            BeatSequencerState.patternNames = ["A", "B"]
            const before = rowsOf("patternList")
            BeatSequencerState.patternNames = ["A", "B2", "C"]
            let rows = rowsOf("patternList")
            compare(rows.map(r => r.title), ["A", "B2", "C"])
            verify(rows[0] === before[0] && rows[1] === before[1], "a new list keeps the rows that stay")
            const area = findChild(rows[0], "pointerArea")
            mousePress(area, 20, 10)
            mouseMove(area, 40, 10)
            BeatSequencerState.patternNames = ["A", "B2"]    // a beat edit while the row is dragged
            verify(rowsOf("patternList")[0].dragging, "the dragged row lives on")
            mouseRelease(area, 40, 10)
            compare(ends.count, 1)
            BeatSequencerState.patternNames = []
            compare(rowsOf("patternList").length, 0)
        }

        function test_column_layout_data() {
            return [
                { tag: "no clips, no patterns", clips: 0, patterns: [] },
                { tag: "three clips, two patterns", clips: 3, patterns: ["A", "B"] },
            ]
        }

        function test_column_layout(data) {
            while (clipModel.count > data.clips)
                clipModel.remove(clipModel.count - 1)
            BeatSequencerState.patternNames = data.patterns
            const header = findChild(pool, "headerRow")
            const list = findChild(pool, "clipList")
            const heading = findChild(pool, "heading")
            const patterns = findChild(pool, "patternList")
            const listH = n => n ? n * 38 + (n - 1) * 4 : 0
            compare([header.x, header.y, header.width, header.height], [8, 8, 204, 22])
            compare([list.y, list.height], [38, listH(data.clips)])
            compare(heading.y, list.y + list.height + 8, "16 px under the header with no clips")
            compare(heading.visible, data.patterns.length > 0)
            verify(heading.height > 0, "hidden, it keeps its height")
            compare([patterns.y, patterns.height], [heading.y + heading.height + 8, listH(data.patterns.length)])
            compare([findChild(pool, "title").x, findChild(pool, "title").width], [28, 176])
            compare(findChild(pool, "title").text, "Clip Pool")
        }

        function test_rows_follow_the_model_one_by_one() {
            const before = rowsOf("clipList")
            clipModel.insert(1, clip("New", 16, 1, 3, false, 20))
            let rows = rowsOf("clipList")
            compare(rows.map(r => r.title), ["Drums A", "New", "Vocal", "Bass"])
            verify(rows[0] === before[0] && rows[2] === before[1] && rows[3] === before[2], "the other rows stay")
            compare(rows.map(r => r.y), [0, 42, 84, 126])
            clipModel.setProperty(2, "name", "Vocal take")
            clipModel.setProperty(2, "start", 9.96)
            compare(texts(rowsOf("clipList")[2]), ["Vocal take", "Pos 10  \u00b7  Len 2.3"])
            verify(rowsOf("clipList")[2] === before[1], "a change keeps the row")
            clipModel.remove(0)
            rows = rowsOf("clipList")
            compare(rows.map(r => [r.title, r.y]), [["New", 0], ["Vocal take", 42], ["Bass", 84]])
            compare(findChild(pool, "clipList").height, 3 * 38 + 2 * 4)
        }

        // Clips and patterns up to the given counts (clips "C<i>", patterns "P<i>"), the lists laid out
        // for them (as the next frame lays them out).
        function fill(clips, patterns) {
            for (let i = 0; clipModel.count < clips; ++i)
                clipModel.append(clip("C" + i, i, 1, 0, false, 100 + i))
            BeatSequencerState.patternNames = Array.from({ length: patterns }, (_, i) => "P" + i)
            for (const [name, n] of [["clipList", clips], ["patternList", patterns]]) {
                const list = findChild(pool, name)
                list.forceLayout()
                tryVerify(() => Math.abs(list.contentHeight - Math.max(n * 42 - 4, 0)) < 1, 30000, name + " laid out")
            }
        }
        function addClips(n) { fill(clipModel.count + n, 0) }
        // The shown row of the list with that title, null while it has none.
        function rowTitled(item, title) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.visible && child.title === title)
                    return child
                const row = rowTitled(child, title)
                if (row)
                    return row
            }
            return null
        }
        // Whether the row with that title is made and wholly inside its list and the card.
        function rowShown(listName, title) {
            const list = findChild(pool, listName)
            const row = rowTitled(list, title)
            if (!row)
                return false
            const top = row.mapToItem(list, 0, 0).y
            const bottom = row.mapToItem(pool, 0, row.height).y
            return top > -1 && top + row.height < list.height + 1 && bottom < pool.height + 1
        }

        // A list longer than the card scrolls inside the height the other cells leave, and makes rows
        // only for what it shows.
        function test_a_long_clip_list_scrolls_within_the_card() {
            addClips(197)
            const list = findChild(pool, "clipList")
            const heading = findChild(pool, "heading")
            compare(list.height, pool.height - 16 - 32 - 22 - heading.height, "the filler takes nothing")
            compare(heading.y, list.y + list.height + 8)
            verify(heading.y + heading.height <= pool.height, "the heading stays on the card")
            // Rows made ahead of the scroll would stay in the scene, walked by the renderer every frame.
            const made = rowsOf("clipList").length
            const fit = Math.ceil(list.height / (PoolLayout.rowHeight + PoolLayout.rowSpacing)) + 1
            verify(made > 0 && made <= fit, "rows for the part shown (" + fit + "): " + made)
        }

        // Either list past its share of the card: 60 clips alone, 40 patterns under 3 clips, and 40
        // patterns under 60 clips (half the room each).
        function test_every_row_is_reached_by_the_wheel_data() {
            return [
                { tag: "clips", list: "clipList", last: "C56", clips: 60, patterns: 0, clicked: [["clicked", 156]], picked: [] },
                { tag: "patterns", list: "patternList", last: "P39", clips: 3, patterns: 40, clicked: [], picked: [[39]] },
                { tag: "patterns under many clips", list: "patternList", last: "P39", clips: 60, patterns: 40, clicked: [],
                  picked: [[39]] },
            ]
        }

        function test_every_row_is_reached_by_the_scroll_bar_data() { return test_every_row_is_reached_by_the_wheel_data() }

        // The last row takes its click where the wheel or the bar brought it.
        function clickLastRow(data) {
            mouseClick(findChild(rowTitled(findChild(pool, data.list), data.last), "pointerArea"), 20, 10)
            compare(events, data.clicked, "the last row takes the click")
            compare(patternPicks.signalArguments.map(a => Array.from(a)), data.picked)
        }

        function test_every_row_is_reached_by_the_wheel(data) {
            fill(data.clips, data.patterns)
            const list = findChild(pool, data.list)
            verify(!rowShown(data.list, data.last))
            for (let i = 0; i < 80 && !rowShown(data.list, data.last); ++i)
                mouseWheel(list, 100, 20, 0, -120)
            tryVerify(() => rowShown(data.list, data.last), 30000, "the wheel brings the last row into the card")
            tryVerify(() => Math.abs(list.contentY - (list.contentHeight - list.height)) < 1, 30000, "and stops at the end")
            clickLastRow(data)
            for (let i = 0; i < 80 && list.contentY > 0; ++i)
                mouseWheel(list, 100, 20, 0, 120)
            tryCompare(list, "contentY", 0, 30000)
            verify(list.itemAtIndex(0) && list.itemAtIndex(0).mapToItem(list, 0, 0).y > -1, "and back to the first")
        }

        function test_every_row_is_reached_by_the_scroll_bar(data) {
            fill(data.clips, data.patterns)
            const list = findChild(pool, data.list)
            const bar = findChild(list, data.list + "Bar")
            verify(bar && bar.size < 1, "a bar shows a part of the list")
            mousePress(bar, bar.width / 2, 5)
            for (let y = 50; y <= bar.height + 200; y += 50)
                mouseMove(bar, bar.width / 2, y, -1, Qt.LeftButton)
            mouseRelease(bar, bar.width / 2, bar.height + 200)
            tryVerify(() => rowShown(data.list, data.last), 30000, "dragging the bar down brings the last row: at "
                      + bar.position + " of " + (1 - bar.size) + ", content at " + list.contentY)
            clickLastRow(data)
        }

        // A notch moves a list three rows, however fast the notches come: twenty at once move it as far
        // as twenty one by one, and it stops at its end.
        function test_a_notch_moves_three_rows_at_any_speed_data() {
            return [
                { tag: "clips", list: "clipList", clips: 300, patterns: 0 },
                { tag: "patterns", list: "patternList", clips: 3, patterns: 300 },
            ]
        }

        function test_a_notch_moves_three_rows_at_any_speed(data) {
            fill(data.clips, data.patterns)
            const list = findChild(pool, data.list)
            const notch = 3 * 42
            for (let i = 0; i < 20; ++i)
                mouseWheel(list, 100, 20, 0, -120)
            compare(list.contentY, 20 * notch, "twenty notches at once")
            for (let i = 1; i <= 20; ++i) {
                mouseWheel(list, 100, 20, 0, -120)
                compare(list.contentY, (20 + i) * notch, "notch " + i + " on its own")
            }
            mouseWheel(list, 100, 20, 0, 240)
            compare(list.contentY, 38 * notch, "and back")
            const end = list.contentHeight - list.height
            for (let i = 0; i < 100; ++i)
                mouseWheel(list, 100, 20, 0, -120)
            compare(list.contentY, end, "no further than the end")
        }

        // A row scrolled away while pressed is taken up again for another row; the release then clicks
        // nothing, rather than the row the reused item now shows.
        function test_a_reused_row_starts_without_the_last_press_data() {
            return [
                { tag: "clips", list: "clipList", first: "C0", clips: 300, patterns: 0 },
                { tag: "patterns", list: "patternList", first: "P0", clips: 3, patterns: 300 },
            ]
        }

        function test_a_reused_row_starts_without_the_last_press(data) {
            fill(data.clips, data.patterns)
            const list = findChild(pool, data.list)
            const pressed = rowTitled(list, data.first)
            const area = findChild(pressed, "pointerArea")
            mousePress(area, 20, 10)
            for (let i = 0; i < 10; ++i)
                mouseWheel(list, 100, 20, 0, -120, Qt.LeftButton)
            list.forceLayout()
            tryVerify(() => pressed.visible && pressed.title !== data.first, 30000,
                      "the pressed row's item shows another row now")
            verify(!pressed.pointerDown, "without the press it had")
            mouseRelease(area, 20, 10)
            compare(events, [], "the release clicks nothing")
            compare(patternPicks.count, 0, "and picks no pattern")
        }

        // Past the card, a list shorter than half the room keeps its rows' height and the other list
        // takes the rest; two long lists take half each.
        function test_the_lists_share_the_card_data() {
            const half = room => Math.floor(room / 2)
            return [
                { tag: "few clips, many patterns", clips: 3, patterns: 40,
                  want: room => [3 * 42 - 4, room - (3 * 42 - 4)] },
                { tag: "many clips, few patterns", clips: 60, patterns: 2,
                  want: room => [room - (2 * 42 - 4), 2 * 42 - 4] },
                { tag: "many of both", clips: 60, patterns: 40, want: room => [room - half(room), half(room)] },
            ]
        }

        function test_the_lists_share_the_card(data) {
            fill(data.clips, data.patterns)
            const list = findChild(pool, "clipList")
            const heading = findChild(pool, "heading")
            const patterns = findChild(pool, "patternList")
            const room = pool.height - 16 - 32 - 22 - heading.height
            compare([list.height, patterns.height], data.want(room))
            compare([heading.y, patterns.y], [list.y + list.height + 8, heading.y + heading.height + 8])
            compare(patterns.y + patterns.height, pool.height - 8 - 8, "the filler takes nothing")
        }

        function test_a_hidden_pool_makes_no_rows() {
            addClips(20)
            pool.visible = false
            compare(findChild(pool, "clipList").count, 0)
            pool.visible = true
            compare(findChild(pool, "clipList").count, 23)
            verify(rowsOf("clipList").length > 0)
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The sequencer panel on its own: the row under a dragged sample, where the pop-ups open, what the
// step-count chooser, the pattern list and the track menu raise, rows that scroll inside the lists,
// and the knobs' drags.
Item {
    id: root
    width: 900
    height: 700

    BeatSequencerPanel {
        id: panel
        x: 40
        y: 300
        height: 396
    }
    SignalSpy { id: spy; target: panel }

    TestCase {
        name: "BeatSequencerPanel"
        when: windowShown

        readonly property var eight: ["Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Tom", "Cymbal", "Perc"]
        readonly property var fourteen: eight.concat(["Track 9", "Track 10", "Track 11", "Track 12", "Track 13",
                                                      "Track 14"])

        function init() {
            panel.rowNames = eight
            panel.stepCount = 16
            panel.patternNames = ["A"]
            panel.patternSteps = [Array(128).fill(false)]
            panel.currentPattern = 0
            panel.stepsOpen = false
            panel.patternListOpen = false
            findChild(panel, "trackList").menuRow = -1
            panel.dragActive = false
            panel.humanize = 0
            panel.rowPans = [0, 0, 0, 0, 0, 0, 0, 0]
            panel.y = 300
            panel.rowsScroll = 0
            spy.clear()
        }

        function part(name) { return findChild(panel, name) }
        function trackRows() {
            return Array.from(findChild(part("trackList"), "rowsBand").children).filter((c) => c.rowIndex !== undefined)
        }
        function listed(signalName) {
            const out = []
            for (let i = 0; i < spy.count; ++i) out.push(Array.from(spy.signalArguments[i]))
            return out
        }
        function watch(name) { spy.signalName = name; spy.clear() }
        function clickText(item, text) {
            const found = findText(item, text)
            verify(found, text)
            mouseClick(found)
        }
        function findText(item, text) {
            if (item.text === text) return item
            for (const child of Array.from(item.children || [])) {
                const found = findText(child, text)
                if (found) return found
            }
            return null
        }

        function test_the_lists_follow_the_row_count_data() {
            return [{ tag: "eight rows", rows: 8, height: 285 }, { tag: "nine rows", rows: 9, height: 315 },
                    { tag: "one row", rows: 1, height: 75 }]
        }

        function test_the_lists_follow_the_row_count(data) {
            panel.rowNames = eight.concat(["Track 9"]).slice(0, data.rows)
            compare(part("trackList").height, data.height)
            compare(part("stepGrid").height, data.height)
            compare(part("stepGrid").rows.length, data.rows)
            compare(part("trackList").rows.length, data.rows)
        }

        function test_hover_row_data() {
            // Offsets from the lists' top-left corner (panel + (12, 63)); the grid's right edge is 788.
            return [
                { tag: "first row", dx: 0, dy: 33, rows: 8, row: 0 },
                { tag: "last row", dx: 300, dy: 33 + 239, rows: 8, row: 7 },
                { tag: "bottom edge of the last row", dx: 300, dy: 33 + 240, rows: 8, row: -1 },
                { tag: "a ninth row", dx: 300, dy: 33 + 245, rows: 9, row: 8 },
                { tag: "left of the track list", dx: -1, dy: 50, rows: 8, row: -1 },
                { tag: "on the grid's right edge", dx: 776, dy: 50, rows: 8, row: 0 },
                { tag: "above the rows", dx: 10, dy: 32, rows: 8, row: -1 },
            ]
        }

        function test_hover_row(data) {
            panel.rowNames = eight.concat(["Track 9"]).slice(0, data.rows)
            // The drag starts over the second row, then moves: the hover follows the move.
            panel.dragX = panel.x + 12 + 10
            panel.dragY = panel.y + 63 + 33 + 30 + 5
            panel.dragActive = true
            tryCompare(panel, "hoverTrack", 1, 30000)
            panel.dragX = panel.x + 12 + data.dx
            panel.dragY = panel.y + 63 + data.dy
            tryCompare(panel, "hoverTrack", data.row, 30000)
            compare(panel.hoverTrack, data.row)
            panel.dragActive = false
            compare(panel.hoverTrack, -1, "back to none when the drag ends")
        }

        function test_popups_open_under_their_buttons() {
            const header = part("header")
            mouseClick(part("stepBox"))
            const chooser = part("stepCountChooser")
            verify(chooser)
            compare([chooser.x, chooser.y, chooser.width, chooser.height], [header.stepBoxX + 12, 63, 62, 108])
            mouseClick(part("stepBox"))
            tryVerify(() => !part("stepCountChooser"), 30000, "a second click closes it")
            mouseClick(part("menuButton"))
            const list = part("patternList")
            verify(list)
            compare(list.x + list.width, header.menuButtonX + 18 + 12, "right edge flush with the button's")
            compare([list.y, list.height], [63, 175])
            mouseClick(part("menuButton"))
            tryVerify(() => !part("patternList"), 30000, "a second click closes it")

            part("trackList").menuRow = 0
            const menu = part("trackMenu")
            compare([menu.x, menu.y, menu.height], [20, -163, 259])
            part("trackList").menuRow = 5
            compare(part("trackMenu").y, 30 * 5 + 96 - 259)
        }

        function test_the_chooser_sets_the_step_count() {
            watch("setStepCount")
            mouseClick(part("stepBox"))
            clickText(part("stepCountChooser"), "32")
            compare(listed("setStepCount"), [[32]])
            compare(panel.stepCount, 32)
            tryVerify(() => !part("stepCountChooser"), 30000, "closed after the choice")
            compare(part("stepGrid").stepNumbers.length, 32, "one step number per step")
            compare(part("stepGrid").rowStride, 32)
            mouseClick(part("stepBox"))
            const lit = findText(part("stepCountChooser"), "32").parent
            compare(lit.color, Theme.accent)
        }

        function test_the_pattern_list_has_a_row_per_pattern() {
            // Each row says the pattern's name, as the clip pool's rows do.
            panel.patternNames = ["A", "Pattern 2", "Pattern 3"]
            panel.patternSteps = [[], [], []]
            panel.currentPattern = 2
            watch("selectPattern")
            mouseClick(part("menuButton"))
            compare(part("patternList").height, 25 * 9)
            clickText(part("patternList"), "A")
            compare(listed("selectPattern"), [[0]])
            tryVerify(() => !part("patternList"), 30000)
            watch("duplicatePattern")
            mouseClick(part("menuButton"))
            clickText(part("patternList"), "Duplicate Beat")
            compare(listed("duplicatePattern"), [[2]])
        }

        function test_the_track_menu_acts_on_its_row() {
            watch("insertSteps")
            const rows = trackRows()
            const area = findChild(rows.find((r) => r.rowIndex === 2), "nameArea")
            mouseClick(area, 5, 5, Qt.RightButton)
            compare(part("trackList").menuRow, 2)
            compare(findChild(part("trackMenu"), "rowName").text, "Clap")
            clickText(part("trackMenu"), "Insert Pattern: 8 Steps")
            compare(listed("insertSteps"), [[2, 8]])
            compare(part("trackList").menuRow, -1)
            tryVerify(() => !part("trackMenu"), 30000)
            // A swatch recolours the row in the panel only.
            mouseClick(area, 5, 5, Qt.RightButton)
            watch("rowParamChanged")
            const swatches = Array.from(findChild(part("trackMenu"), "colorRow").children).filter((c) => c.current !== undefined)
            mouseClick(swatches[0])
            compare(panel.rowColors[2], panel.rowColors[0])
            compare(spy.count, 0)
            tryVerify(() => !part("trackMenu"), 30000)
        }

        function test_a_removed_row_takes_its_colour_and_the_rows_below_keep_theirs() {
            panel.pickedColors = ({})
            panel.pickColor(2, "#123456")
            panel.pickColor(4, "#654321")
            watch("removeRow")
            const rows = trackRows()
            mouseClick(findChild(rows.find((r) => r.rowIndex === 2), "nameArea"), 5, 5, Qt.RightButton)
            clickText(part("trackMenu"), "Delete Track")
            compare(listed("removeRow"), [[2]])
            panel.rowNames = eight.filter((n, i) => i !== 2)  // the host shows the pattern without it
            compare(String(panel.rowColors[3]), "#654321")
            compare(String(panel.rowColors[2]), String(panel.defaultRowColors[3]), "the row from below keeps its colour")
            compare(String(panel.rowColors[1]), String(panel.defaultRowColors[1]), "rows above keep theirs")
            compare(String(panel.rowColors[6]), String(panel.defaultRowColors[7]))
            // A default colour kept by a row that moved still follows the theme.
            Theme.themeIndex = 2
            compare(String(panel.rowColors[2]), String(Theme.red))
            Theme.themeIndex = 0
            tryVerify(() => !part("trackMenu"), 30000)
            panel.pickedColors = ({})
        }

        // Each pattern's row colours as the panel shows them with that pattern current.
        function colourSets(count) {
            const sets = []
            for (let p = 0; p < count; ++p) {
                panel.currentPattern = p
                panel.rowNames = eight
                sets.push(panel.rowColors.map(String))
            }
            return sets
        }
        function test_a_deletion_changes_no_other_patterns_row_colours_data() {
            return [
                {tag: "a row of the first pattern", current: 0, patternsAfter: 3,
                 remove: () => {
                     mouseClick(findChild(trackRows().find((r) => r.rowIndex === 2), "nameArea"), 5, 5, Qt.RightButton)
                     clickText(part("trackMenu"), "Delete Track")
                     tryVerify(() => !part("trackMenu"), 30000)
                 }, kept: [[1, 1], [2, 2]]},
                {tag: "the first pattern", current: 0, patternsAfter: 2,
                 remove: () => {
                     mouseClick(part("menuButton"))
                     clickText(part("patternList"), "Delete Beat")
                     tryVerify(() => !part("patternList"), 30000)
                 }, kept: [[1, 0], [2, 1]]},
                {tag: "the middle pattern", current: 1, patternsAfter: 2,
                 remove: () => {
                     mouseClick(part("menuButton"))
                     clickText(part("patternList"), "Delete Beat")
                     tryVerify(() => !part("patternList"), 30000)
                 }, kept: [[0, 0], [2, 1]]},
            ]
        }
        function test_a_deletion_changes_no_other_patterns_row_colours(data) {
            panel.pickedColors = ({})
            panel.patternNames = ["A", "B", "C"]
            panel.patternSteps = [Array(128).fill(false), Array(128).fill(false), Array(128).fill(false)]
            for (const [p, row, colour] of [[0, 4, "#778899"], [1, 3, "#112233"], [2, 5, "#445566"], [2, 1, "#abcdef"]]) {
                panel.currentPattern = p
                panel.pickColor(row, colour)
            }
            const before = colourSets(3)
            panel.currentPattern = data.current
            panel.rowNames = eight
            data.remove()
            // The host shows the song after the deletion.
            panel.patternSteps = Array(data.patternsAfter).fill(0).map(() => Array(128).fill(false))
            panel.patternNames = ["A", "B", "C"].slice(0, data.patternsAfter)
            const after = colourSets(data.patternsAfter)
            for (const [was, now] of data.kept)
                compare(after[now], before[was], "pattern " + was + ", now " + now)
            panel.pickedColors = ({})
            panel.currentPattern = 0
        }

        function test_rows_past_the_panels_height_scroll_inside_the_lists() {
            panel.rowNames = fourteen
            // 396 px of panel hold lists of 321 px: 276 px of rows between the captions and the padding.
            compare([part("trackList").height, part("stepGrid").height], [321, 321])
            const band = findChild(part("trackList"), "rowsBand")
            compare(band.height, 276)
            verify(findChild(part("stepGrid"), "rowsScrollBar").visible)
            mouseWheel(band, 100, 100, 0, -120)
            compare(panel.rowsScroll, 60)
            for (let i = 0; i < 4; ++i)
                mouseWheel(band, 100, 100, 0, -120)
            compare(panel.rowsScroll, 14 * 30 - 276, "held at the last row")

            // The last row is inside the band and answers there.
            const last = trackRows().find((r) => r.rowIndex === 13)
            const at = last.mapToItem(band, 0, 0)
            verify(at.y >= 0 && at.y + 30 <= band.height, "shown at " + at.y)
            mouseClick(findChild(last, "nameArea"), 5, 5)
            compare(panel.selectedBeatRow, 13)
            const lastY = 33 + at.y + 15  // its middle, in the lists' coordinates
            watch("toggleStep")
            const grid = part("stepGrid")
            mouseClick(findChild(grid, "stepArea"), grid.lanesX + 14, lastY)
            compare(listed("toggleStep"), [[13 * 16, true]])
            // A press on the captions above the band reaches no row scrolled away under them.
            mouseClick(findChild(grid, "stepArea"), grid.lanesX + 14, 20)
            compare(spy.count, 1)
            // A dragged sample finds the row where it is shown.
            panel.dragX = panel.x + 12 + 10
            panel.dragY = panel.y + 63 + lastY
            panel.dragActive = true
            compare(panel.hoverTrack, 13)
            panel.dragY = panel.y + 63 + 20
            compare(panel.hoverTrack, -1)
            panel.dragActive = false

            // The grid's wheel moves the same rows; fewer rows hold the scroll within them.
            mouseWheel(findChild(grid, "stepArea"), 100, 100, 0, 120)
            compare(panel.rowsScroll, 84)
            panel.rowNames = eight
            compare(panel.rowsScroll, 0)
            verify(!findChild(part("stepGrid"), "rowsScrollBar").visible)
        }

        function test_the_track_menu_stays_inside_the_window() {
            // Row 0's menu would open 163 px above the panel, where the window ends 10 px above it.
            panel.y = 10
            part("trackList").menuRow = 0
            const menu = part("trackMenu")
            compare(menu.y, 96 + 30, "below the row instead")
            verify(menu.mapToItem(null, 0, 0).y >= 0)
            watch("copyRow")
            clickText(menu, "Copy")
            compare(listed("copyRow"), [[0]])
            // Row 6 has the room above it.
            part("trackList").menuRow = 6
            compare(part("trackMenu").y, 30 * 6 + 96 - 259)
            part("trackList").menuRow = -1
        }

        function test_knob_drags_report_their_values() {
            watch("humanizeEdited")
            const hum = findChild(part("humKnob"), "dragArea")
            mousePress(hum, 5, 15)
            mouseMove(hum, 5, 5, -1, Qt.LeftButton)
            mouseRelease(hum, 5, 5)
            compare(listed("humanizeEdited").length, 1)
            fuzzyCompare(listed("humanizeEdited")[0][0], 0.1, 1e-6)
            fuzzyCompare(panel.humanize, 0.1, 1e-6)
            panel.humanize = 0.7
            fuzzyCompare(part("humKnob").value, 0.7, 1e-6, "follows the pattern's value again")

            watch("rowParamChanged")
            const rows = trackRows().filter((c) => c.rowIndex === 0)
            const pan = findChild(findChild(rows[0], "panKnob"), "dragArea")
            mousePress(pan, 5, 15)
            mouseMove(pan, 5, -5, -1, Qt.LeftButton)
            mouseRelease(pan, 5, -5)
            const got = listed("rowParamChanged")
            compare(got.length, 1)
            compare([got[0][0], got[0][1]], ["pan", 0])
            fuzzyCompare(got[0][2], 0.4, 1e-6)
        }

        function test_a_name_press_selects_previews_and_opens() {
            panel.rowSampleNames = ["", "snare"]
            const rows = trackRows().filter((c) => c.rowIndex === 1)
            const order = []
            const record = (name) => () => order.push(name)
            const handlers = [["selectRow", record("select")], ["openRowInSampler", record("open")],
                              ["previewRow", record("preview")]]
            for (const [name, f] of handlers) panel[name].connect(f)
            mouseClick(findChild(rows[0], "nameArea"), 5, 5)
            for (const [name, f] of handlers) panel[name].disconnect(f)
            compare(order, ["select", "open", "preview"])
            compare(panel.selectedBeatRow, 1)
            panel.rowSampleNames = []
        }
    }
}

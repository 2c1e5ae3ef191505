import QtQuick
import QtTest
import Zorvi

// The step grid's pointer rule: which flat step a press reaches at every step count and row count,
// what a drag paints, and the scrolled grid of a pattern wider than the frame.
Item {
    width: 700
    height: 400

    BeatStepGrid {
        id: grid
        contentWidth: 520
        height: 285
        rows: [0, 1, 2, 3, 4, 5, 6, 7]
        stepCount: 16
        rowStride: 16
        stepNumbers: []
    }
    SignalSpy { id: toggles; target: grid; signalName: "stepToggled" }

    TestCase {
        name: "BeatStepGrid"
        when: windowShown

        function init() {
            grid.rows = [0, 1, 2, 3, 4, 5, 6, 7]
            grid.stepCount = 16
            grid.rowStride = 16
            grid.stepStates = []
            grid.playingStep = -1
            grid.scrollX = 0
            grid.height = 285
            toggles.clear()
        }

        function area() { return findChild(grid, "stepArea") }
        function calls() {
            const out = []
            for (let i = 0; i < toggles.count; ++i)
                out.push([toggles.signalArguments[i][0], toggles.signalArguments[i][1]])
            return out
        }
        // The centre of cell (row, column) in the lanes' own coordinates.
        function cell(row, column) { return [grid.lanesX + 30 * column + 14, 33 + 30 * row + 15] }
        function press(row, column) {
            const [x, y] = cell(row, column)
            mousePress(area(), x, y)
            mouseRelease(area(), x, y)
        }

        function test_a_press_reaches_its_own_rows_step_data() {
            return [
                { tag: "16 steps, row 2 step 5", steps: 16, rows: 8, row: 2, column: 5, flat: 37 },
                { tag: "16 steps, last cell", steps: 16, rows: 8, row: 7, column: 15, flat: 127 },
                { tag: "32 steps, row 1 step 20", steps: 32, rows: 8, row: 1, column: 20, flat: 52 },
                { tag: "64 steps, row 3 step 10", steps: 64, rows: 8, row: 3, column: 10, flat: 202 },
                { tag: "9 rows after a duplicate", steps: 16, rows: 9, row: 8, column: 3, flat: 131 },
                { tag: "7 rows after a removal", steps: 16, rows: 7, row: 6, column: 0, flat: 96 },
                { tag: "8 steps", steps: 8, rows: 8, row: 4, column: 7, flat: 39 },
            ]
        }

        function test_a_press_reaches_its_own_rows_step(data) {
            grid.stepCount = data.steps
            grid.rowStride = data.steps
            const rows = []
            for (let i = 0; i < data.rows; ++i) rows.push(i)
            grid.rows = rows
            grid.height = 30 * data.rows + 45
            // A cell past the frame is reached by scrolling to it first; the lanes' coordinates stay.
            grid.scrollX = Math.max(cell(data.row, data.column)[0] - 400, 0)
            press(data.row, data.column)
            compare(calls(), [[data.flat, true]])
        }

        function test_presses_outside_the_cells_do_nothing_data() {
            return [
                { tag: "above the first lane", x: 0, y: 20 },
                { tag: "left of the lanes", x: -10, y: 50 },
                { tag: "past the last column", x: 16 * 30 + 5, y: 50 },
                { tag: "below the last lane", x: 5, y: 33 + 240 + 2 },
            ]
        }

        function test_presses_outside_the_cells_do_nothing(data) {
            mousePress(area(), grid.lanesX + data.x, data.y)
            mouseRelease(area(), grid.lanesX + data.x, data.y)
            compare(toggles.count, 0)
            compare([grid.lastRow, grid.lastStep], [-1, -1])
        }

        function test_a_press_flips_and_a_drag_paints_on() {
            grid.stepStates = Array(128).fill(false).map((v, i) => i === 0 || i === 2)
            const [x0, y0] = cell(0, 0)
            mousePress(area(), x0, y0)
            for (const column of [1, 2, 3, 3, 2]) {
                const [x, y] = cell(0, column)
                mouseMove(area(), x, y, -1, Qt.LeftButton)
                mouseMove(area(), x + 3, y + 2, -1, Qt.LeftButton)  // a wiggle inside the cell: nothing
            }
            mouseRelease(area(), x0, y0)
            compare(calls(), [[0, false], [1, true], [2, true], [3, true], [2, true]])
            compare([grid.lastRow, grid.lastStep], [-1, -1])
            // The gap right of a square and the lane's top edge belong to that cell.
            toggles.clear()
            mousePress(area(), grid.lanesX + 30 * 4 + 29, 33 + 30 * 2 + 1)
            mouseRelease(area(), grid.lanesX + 30 * 4 + 29, 33 + 30 * 2 + 1)
            compare(calls(), [[36, true]])
        }

        function test_the_right_button_does_nothing() {
            const [x, y] = cell(1, 1)
            mousePress(area(), x, y, Qt.RightButton)
            mouseMove(area(), x + 30, y, -1, Qt.RightButton)
            mouseRelease(area(), x + 30, y, Qt.RightButton)
            compare(toggles.count, 0)
        }

        function test_a_wide_pattern_scrolls_and_keeps_its_cells() {
            compare(grid.lanesX, 21, "16 steps are centred in 520 px")
            grid.stepCount = 32
            grid.rowStride = 32
            compare(grid.lanesX, 0)
            compare(grid.lanesWidth, 958)
            verify(findChild(grid, "scrollBar").visible)
            grid.scrollX = 300
            // The lanes' coordinates are the scrolled content's: the cell under the pointer is column 20.
            const view = findChild(grid, "lanesView")
            mousePress(view, 20 * 30 + 14 - 300, 33 + 15)
            mouseRelease(view, 20 * 30 + 14 - 300, 33 + 15)
            compare(calls(), [[20, true]])
            grid.stepCount = 16
            grid.rowStride = 16
            verify(!findChild(grid, "scrollBar").visible)
        }

        // The lanes follow the playing step at every count: a step out of sight brings its page into
        // view, one in sight leaves the scroll alone (the user's own scroll stands).
        function test_the_lanes_follow_the_playing_step_data() {
            return [
                { tag: "16 steps fit", steps: 16, walk: [0, 8, 15], scrolls: [0, 0, 0] },
                { tag: "32 steps", steps: 32, walk: [0, 16, 17, 31, 0], scrolls: [0, 0, 438, 438, 0] },
                { tag: "64 steps, step 36", steps: 64, walk: [0, 17, 36, 63, 0], scrolls: [0, 510, 1080, 1398, 0] },
            ]
        }
        function test_the_lanes_follow_the_playing_step(data) {
            grid.stepCount = data.steps
            grid.rowStride = data.steps
            const seen = []
            for (const step of data.walk) {
                grid.playingStep = step
                seen.push(grid.scrollX)
                const left = grid.lanesX + 30 * step - grid.scrollX
                verify(left >= 0 && left + 28 <= grid.width, "step " + (step + 1) + " in sight")
            }
            compare(seen, data.scrolls)
        }
    }
}

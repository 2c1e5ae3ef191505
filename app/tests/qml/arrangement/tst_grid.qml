import QtQuick
import QtTest
import Zorvi

// The arrangement's grid: bar stripes, bar columns and the beat subdivision lines at each zoom.
Item {
    id: scene
    width: 1100
    height: 600

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 1000
            viewHeight: 500
            trackNames: ["A", "B", "C"]
            clips: []
        }
    }

    TestCase {
        name: "Grid"
        when: windowShown

        property var canvas: null

        function init() {
            Theme.themeIndex = 0
            canvas = createTemporaryObject(canvasComponent, scene)
        }
        function cleanup() { Theme.themeIndex = 0 }

        // A bar's column draws its stripe.
        function stripes() { return findChild(canvas, "columns") }
        function columns() { return findChild(canvas, "columns") }
        function column(i) { return columns().itemAt(i) }

        // x of the shown lines of one layer of bar 0.
        function shown(layer) {
            const lines = findChild(column(0), layer)
            const xs = []
            for (let i = 0; i < lines.count; ++i) {
                if (lines.itemAt(i).visible)
                    xs.push(lines.itemAt(i).x)
            }
            return xs
        }

        function test_stripes_alternate_bar_by_bar() {
            compare(stripes().count, 7, "the bars up to the view's right edge, of 32")
            const third = stripes().itemAt(3)
            compare([third.x, third.y, third.width, third.height], [480, 25, 160, 500 - 25])
            compare(third.color, Theme.border, "odd")
            compare(stripes().itemAt(0).x, 0)
            compare(stripes().itemAt(0).color, Theme.gridLineSoft, "even")
            Theme.themeIndex = 6
            compare(third.color, Qt.color("#919191"))
            compare(stripes().itemAt(0).color, Qt.color("#7A7A7A"))
        }

        function test_no_bars_for_a_count_of_zero_or_less() {
            canvas.barCount = 0
            compare(stripes().count, 0)
            compare(columns().count, 0)
            canvas.barCount = -4
            compare(stripes().count, 0)
        }

        function test_only_the_bars_in_view_are_shown() {
            function shownColumns() {
                const shown = []
                for (let i = 0; i < columns().count; ++i) {
                    if (column(i).visible)
                        shown.push(i)
                }
                return shown
            }
            compare(shownColumns(), [0, 1, 2, 3, 4, 5, 6], "1000 px from 0")
            canvas.scrollX = 500
            compare(shownColumns(), [3, 4, 5, 6, 7, 8, 9], "500 … 1500")
            compare(column(3).color, Theme.border, "a shown column draws its stripe")
        }

        // A column's lines are made when it first comes into view, and stay when it leaves it.
        // A bar's column is made once the view reaches it, its lines when it is first shown; both stay.
        function test_columns_and_lines_are_made_when_the_view_reaches_them() {
            const lines = i => findChild(column(i), "beatLines").count
            compare(lines(6), 4)
            verify(column(7) === null, "no column past the view")
            canvas.scrollX = 500
            compare(columns().count, 10)
            compare([lines(7), lines(9)], [4, 4])
            canvas.scrollX = 0
            compare(columns().count, 10, "kept out of view")
            compare(lines(9), 4)
            compare(findChild(column(9), "halfBeatLines").count, 4)
            canvas.scrollX = 4000
            compare(columns().count, 32, "never more than the song's")
            compare([lines(10), lines(31)], [0, 4], "a column passed over makes no lines")
        }

        function test_a_longer_song_adds_bars_at_the_end_and_a_shorter_drops_them() {
            canvas.scrollX = 4000
            const first = column(0)
            const last = column(31)
            canvas.barCount = 40
            compare(columns().count, 32, "none past the view")
            canvas.scrollX = 6000
            compare(columns().count, 40)
            verify(column(0) === first && column(31) === last, "the first 32 stay")
            compare(column(39).x, 39 * 160)
            canvas.barCount = 12
            compare(columns().count, 12)
            verify(column(0) === first, "the first 12 stay")
        }

        function test_bar_lines_alternate_in_strength() {
            compare(column(1).x, 160)
            canvas.scrollX = 4000
            compare(column(31).x, 4960)
            const faint = findChild(column(0), "barLine").color
            const full = findChild(column(1), "barLine").color
            fuzzyCompare(faint.a, 0.55, 0.01)
            compare(full, Theme.gridLine)
            compare(column(0).height, 500 - 25)
        }

        function test_lines_by_zoom_data() {
            return [
                { tag: "zoom 1 in 4/4", zoom: 1, bpb: 4, beat: [40, 80, 120], half: [20, 60, 100, 140], quarter: [], three: [] },
                { tag: "zoom 1.5: quarters appear", zoom: 1.5, bpb: 4, beat: [60, 120, 180], half: [30, 90, 150, 210],
                  quarter: [15, 75, 135, 195], three: [45, 105, 165, 225] },
                { tag: "zoom 1.49: no quarters", zoom: 1.49, bpb: 4, quarter: [], three: [] },
                { tag: "zoom 0.25: beats 10 px apart", zoom: 0.25, bpb: 4, beat: [10, 20, 30], half: [] },
                { tag: "3/4 at zoom 0.25: none", zoom: 0.25, bpb: 3, beat: [], half: [], quarter: [], three: [] },
                { tag: "no beats in a bar", zoom: 1, bpb: 0, beat: [], half: [], quarter: [], three: [] },
            ]
        }

        function test_lines_by_zoom(data) {
            canvas.zoomX = data.zoom
            canvas.beatsPerBar = data.bpb
            if (data.beat !== undefined) compare(shown("beatLines"), data.beat)
            if (data.half !== undefined) compare(shown("halfBeatLines"), data.half)
            if (data.quarter !== undefined) compare(shown("quarterBeatLines"), data.quarter)
            if (data.three !== undefined) compare(shown("threeQuarterBeatLines"), data.three)
        }

        function test_a_zoom_step_makes_and_drops_no_line() {
            const line = findChild(column(5), "quarterBeatLines").itemAt(2)
            canvas.zoomX = 2
            verify(findChild(column(5), "quarterBeatLines").itemAt(2) === line)
            compare(findChild(column(5), "beatLines").count, 4)
        }

        function test_line_colours_by_theme() {
            const beat = findChild(column(0), "beatLines").itemAt(1)
            compare(Qt.rgba(beat.color.r, beat.color.g, beat.color.b, 1), Theme.gridLine)
            fuzzyCompare(beat.color.a, 0.4, 0.01)
            fuzzyCompare(findChild(column(0), "halfBeatLines").itemAt(0).color.a, 0.3, 0.01)
            Theme.themeIndex = 6
            compare(Qt.rgba(beat.color.r, beat.color.g, beat.color.b, 1), Qt.color("#646464"), "Paper: the background")
            compare(findChild(column(1), "barLine").color, Qt.color("#646464"))
        }

        function test_a_canvas_lower_than_the_ruler_draws_no_line() {
            canvas.trackNames = []
            canvas.viewHeight = 20
            compare(column(0).height, 0)
            compare(findChild(column(0), "halfBeatLines").itemAt(0).height, 0)
        }
    }
}

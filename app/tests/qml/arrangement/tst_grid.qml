import QtQuick
import QtTest
import Zorvi
import "../../../qml/shared/Contrast.js" as Contrast

// The arrangement's grid: bar stripes, bar lines and the beat subdivision lines at each zoom.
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

        function drawn(part) { return findChild(canvas, "grid").shapes().filter(s => s.part === part) }
        // The bars whose stripes are drawn, and one bar's stripe, bar line or lines of one layer.
        function stripeBars() { return drawn("shade").map(s => s.bar) }
        function stripe(bar) { return drawn("shade").find(s => s.bar === bar) }
        function barLine(bar) { return drawn("rule").find(s => s.bar === bar) }
        function lines(bar, layer) { return drawn(layer).filter(s => s.bar === bar) }
        // x of the drawn lines of one layer of bar 0.
        function shown(layer) { return lines(0, layer).map(s => s.x) }

        function test_stripes_alternate_bar_by_bar() {
            compare(stripeBars(), [0, 1, 2, 3, 4, 5, 6], "the bars up to the view's right edge, of 32")
            const third = stripe(3)
            compare([third.x, third.y, third.width, third.height], [480, 25, 160, 500 - 25])
            compare(third.color, Theme.border, "odd")
            compare(stripe(0).x, 0)
            compare(stripe(0).color, Theme.gridLineSoft, "even")
            Theme.themeIndex = 6
            compare(stripe(3).color, Qt.color("#A8A8A8"))
            compare(stripe(0).color, Qt.color("#ABABAB"))
        }

        // The lanes hold at least 200 bars whatever the song's length, and draw every one of them: past
        // the song's last bar a drop still lands, so the user sees where.
        function test_the_bars_past_the_song_are_drawn() {
            canvas.barCount = 0
            compare(stripeBars(), [0, 1, 2, 3, 4, 5, 6])
            verify(drawn("beat").length > 0)
            canvas.barCount = -4
            compare(stripeBars(), [0, 1, 2, 3, 4, 5, 6])
        }

        function test_only_the_bars_in_view_are_drawn() {
            compare(stripeBars(), [0, 1, 2, 3, 4, 5, 6], "1000 px from 0")
            canvas.scrollX = 500
            compare(stripeBars(), [3, 4, 5, 6, 7, 8, 9], "500 … 1500")
            compare(stripe(3).color, Theme.border, "a shown bar draws its stripe")
            compare(lines(9, "beat").length, 3, "and its lines")
            compare(lines(2, "beat").length, 0, "a bar out of view draws nothing")
            canvas.scrollX = 4000
            compare(stripeBars(), [24, 25, 26, 27, 28, 29, 30, 31], "never more than the song's")
        }

        function test_a_longer_song_adds_bars_at_the_end_and_a_shorter_keeps_the_timeline() {
            canvas.scrollX = 4000
            canvas.barCount = 40
            compare(stripeBars(), [24, 25, 26, 27, 28, 29, 30, 31])
            canvas.scrollX = 6000
            compare(stripe(39).x, 39 * 160)
            compare(stripeBars(), [37, 38, 39, 40, 41, 42, 43], "past the song's 40 bars too")
            canvas.barCount = 250
            canvas.scrollX = 250 * 160 - 500
            compare(stripeBars(), [246, 247, 248, 249], "up to the end of a song longer than 200 bars")
            canvas.barCount = 12
            canvas.scrollX = 1000
            compare(stripeBars(), [6, 7, 8, 9, 10, 11, 12])
        }

        function test_bar_lines_stand_where_their_bars_start() {
            compare(barLine(1).x, 160)
            compare([barLine(1).y, barLine(1).width, barLine(1).height], [25, 1, 500 - 25])
            canvas.scrollX = 4000
            compare(barLine(31).x, 4960)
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
            if (data.beat !== undefined) compare(shown("beat"), data.beat)
            if (data.half !== undefined) compare(shown("halfBeat"), data.half)
            if (data.quarter !== undefined) compare(shown("quarterBeat"), data.quarter)
            if (data.three !== undefined) compare(shown("threeQuarterBeat"), data.three)
        }

        function test_a_zoom_step_moves_every_line() {
            compare(lines(2, "quarterBeat"), [])
            compare(lines(2, "beat").map(s => s.x), [360, 400, 440])
            canvas.zoomX = 2
            compare(lines(2, "quarterBeat").map(s => s.x), [660, 740, 820, 900])
            compare(lines(2, "beat").map(s => s.x), [720, 800, 880])
        }

        // Each kind of line against the stripe it is drawn on, as the eye sees it (its colour over the
        // stripe): bars, beats, eighths and sixteenths each stand out from the lane and from the next kind,
        // in every theme of the table and at every zoom from the farthest to the deepest.
        readonly property var leastContrast: ({ rule: 3, beat: 2, halfBeat: 1.7, quarterBeat: 1.5, threeQuarterBeat: 1.5 })
        readonly property var strongestFirst: ["rule", "beat", "halfBeat", "quarterBeat"]

        function over(line, under) {
            const a = line.a
            return Qt.rgba(line.r * a + under.r * (1 - a), line.g * a + under.g * (1 - a), line.b * a + under.b * (1 - a), 1)
        }

        function test_every_kind_of_line_stands_out_in_every_theme_data() {
            return [
                { tag: "zoom 0.25: bars and beats", zoom: 0.25, kinds: ["rule", "beat"] },
                { tag: "zoom 0.75: eighths", zoom: 0.75, kinds: ["rule", "beat", "halfBeat"] },
                { tag: "zoom 1.5: sixteenths", zoom: 1.5, kinds: ["rule", "beat", "halfBeat", "quarterBeat", "threeQuarterBeat"] },
                { tag: "zoom 8", zoom: 8, kinds: ["rule", "beat", "halfBeat", "quarterBeat", "threeQuarterBeat"] },
                { tag: "zoom 64, the deepest", zoom: 64, kinds: ["rule", "beat", "halfBeat", "quarterBeat", "threeQuarterBeat"] },
            ]
        }

        function test_every_kind_of_line_stands_out_in_every_theme(data) {
            canvas.zoomX = data.zoom
            const themes = Theme.backgroundByTheme.length
            verify(themes >= 7)
            for (let index = 0; index < themes; ++index) {
                Theme.themeIndex = index
                // An even and an odd bar, each at the view's left edge: their stripes differ.
                for (const bar of [0, 1]) {
                    canvas.scrollX = bar * canvas.pxPerBar
                    const shapes = findChild(canvas, "grid").shapes()
                    const shade = shapes.find(s => s.part === "shade" && s.bar === bar)
                    const contrastOf = {}
                    for (const kind of data.kinds) {
                        const drawn = shapes.filter(s => s.part === kind && s.bar === bar)
                        verify(drawn.length > 0, kind + " of bar " + bar + " at zoom " + data.zoom)
                        for (const line of drawn) {
                            const ratio = Contrast.ratio(over(line.color, shade.color), shade.color)
                            verify(ratio >= leastContrast[kind] - 0.005, "theme " + index + " bar " + bar + ": " + kind
                                   + " " + line.color + " on " + shade.color + " stands " + ratio.toFixed(2)
                                   + ":1, less than " + leastContrast[kind] + ":1")
                            contrastOf[kind] = ratio
                        }
                    }
                    const shown = strongestFirst.filter(kind => contrastOf[kind] !== undefined)
                    for (let k = 1; k < shown.length; ++k)
                        verify(contrastOf[shown[k - 1]] > contrastOf[shown[k]] + 0.05, "theme " + index + " bar " + bar
                               + ": " + shown[k - 1] + " " + contrastOf[shown[k - 1]].toFixed(2) + ":1 not above "
                               + shown[k] + " " + contrastOf[shown[k]].toFixed(2) + ":1")
                }
            }
        }

        function test_a_canvas_lower_than_the_ruler_draws_no_line() {
            canvas.trackNames = []
            canvas.viewHeight = 20
            compare(stripe(0).height, 0)
            compare(lines(0, "halfBeat")[0].height, 0)
        }

        // As drawn: at a zoom whose beats fall between pixels, each line is one pixel column of its own
        // colour over the stripe, on the column its position rounds to (under either renderer).
        function test_lines_land_on_their_pixels_data() {
            return [{ tag: "zoom 1", zoom: 1 }, { tag: "zoom 1.49", zoom: 1.49 }, { tag: "zoom 2.37", zoom: 2.37 }]
        }
        function test_lines_land_on_their_pixels(data) {
            canvas.zoomX = data.zoom
            waitForRendering(canvas)
            const image = grabImage(canvas)
            const y = 400     // below the three rows
            for (const line of lines(1, "beat").concat(lines(1, "halfBeat"))) {
                const column = Math.round(line.x)
                verify(!Qt.colorEqual(image.pixel(column, y), stripe(1).color), line.part + " at " + line.x)
                verify(Qt.colorEqual(image.pixel(column - 1, y), stripe(1).color), "left of " + line.x)
                verify(Qt.colorEqual(image.pixel(column + 1, y), stripe(1).color), "right of " + line.x)
            }
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The ruler's bar cells and their beat grid: shading and numbers by parity, and the four tick
// layers at their zoom thresholds.
Item {
    width: 900
    height: 100

    TimeRuler { id: ruler; width: 800; height: 25; rulerHeight: 25 }

    TestCase {
        name: "RulerBar"
        when: windowShown

        readonly property var layers: ["beat", "halfBeat", "quarterBeat", "threeQuarterBeat"]

        function init() {
            ruler.beatsPerBar = 4
            ruler.barWidth = 160
            ruler.scrollX = 0
            ruler.barCount = 32
            Theme.themeIndex = 0
        }

        function number(row) { return findChild(findChild(ruler, "bars").itemAt(row), "number") }
        // The shapes of one part of a bar, from the cells' drawing (shades, rules) or the ticks'.
        function drawn(bar, part) {
            const grid = findChild(ruler, part === "shade" || part === "rule" ? "cells" : "ticks")
            return grid.shapes().filter(s => s.bar === bar && s.part === part)
        }
        function shade(bar) { return drawn(bar, "shade")[0] }
        function rule(bar) { return drawn(bar, "rule")[0] }
        function tick(bar, layer, beat) { return drawn(bar, layer).find(s => s.beat === beat) }

        // The x of every drawn tick of one layer in a bar, from the bar's left edge.
        function shownTicks(bar, layer) {
            return drawn(bar, layer).map(s => s.x - shade(bar).x)
        }

        function test_cells_alternate_by_parity() {
            compare(number(0).text, "1")
            compare(shade(0).color, Theme.gridLineSoft)
            compare(number(0).color, Theme.textMuted)
            compare(number(0).font.pixelSize, 9)
            compare(number(0).font.weight, Font.Medium)
            compare(number(1).text, "2")
            compare(shade(1).color, Theme.border)
            compare(number(1).color, Theme.text)
            compare(number(1).font.pixelSize, 10)
            compare(number(1).font.weight, Font.Bold)
            compare(number(1).font.family, Qt.application.font.family)
            compare([shade(1).x, shade(1).y, shade(1).width, shade(1).height], [160, 0, 160, 25])
        }

        function test_left_rule_data() {
            return [
                { tag: "dark theme", theme: 0, base: "#757575" },
                { tag: "paper", theme: 6, base: "#B8B8B8" },
            ]
        }

        function test_left_rule(data) {
            Theme.themeIndex = data.theme
            const base = Qt.color(data.base)
            compare(rule(1).color, base)
            compare(rule(0).color, Qt.rgba(base.r, base.g, base.b, 0.55))
            compare(rule(1).height, 24)
            compare(rule(1).width, 1)
            compare(rule(1).x, shade(1).x)
        }

        function test_number_box_and_elision() {
            ruler.barWidth = 12
            ruler.scrollX = 99 * 12
            const shown = number(1)
            compare(shown.text, "100")
            compare(shown.x, 3)
            compare(shown.width, 7)
            compare(shown.height, 25)
            compare(shown.elide, Text.ElideRight)
            verify(shown.truncated)
        }

        function test_tick_layers_at_their_thresholds_data() {
            return [
                { tag: "39.9", barWidth: 39.9, shown: [0, 0, 0, 0] },
                { tag: "40", barWidth: 40, shown: [3, 0, 0, 0] },
                { tag: "119.9", barWidth: 119.9, shown: [3, 0, 0, 0] },
                { tag: "120", barWidth: 120, shown: [3, 4, 0, 0] },
                { tag: "239.9", barWidth: 239.9, shown: [3, 4, 0, 0] },
                { tag: "240", barWidth: 240, shown: [3, 4, 4, 4] },
            ]
        }

        function test_tick_layers_at_their_thresholds(data) {
            ruler.barWidth = data.barWidth
            for (let i = 0; i < 4; ++i)
                compare(shownTicks(0, layers[i]).length, data.shown[i], layers[i])
        }

        function test_tick_positions_data() {
            return [
                { tag: "4 beats at 160", beats: 4, barWidth: 160,
                  ticks: [[40, 80, 120], [20, 60, 100, 140], [], []] },
                { tag: "4 beats at 240", beats: 4, barWidth: 240,
                  ticks: [[60, 120, 180], [30, 90, 150, 210], [15, 75, 135, 195], [45, 105, 165, 225]] },
                { tag: "3 beats at 240", beats: 3, barWidth: 240,
                  ticks: [[80, 160], [40, 120, 200], [20, 100, 180], [60, 140, 220]] },
                { tag: "1 beat at 160", beats: 1, barWidth: 160, ticks: [[], [80], [], []] },
                { tag: "no beats", beats: 0, barWidth: 240, ticks: [[], [], [], []] },
            ]
        }

        function test_tick_positions(data) {
            ruler.beatsPerBar = data.beats
            ruler.barWidth = data.barWidth
            // The second cell shows the same grid as the first, relative to its own left edge.
            for (const bar of [0, 1]) {
                if (data.beats > 0) {
                    for (let i = 0; i < 4; ++i)
                        compare(shownTicks(bar, layers[i]), data.ticks[i], layers[i])
                }
            }
            for (const layer of layers)
                compare(tick(0, layer, data.beats), undefined, "no tick past the bar's beats")
        }

        function test_tick_heights_and_colours_data() {
            return [
                { tag: "dark theme", theme: 2, base: "#4A4466" },
                { tag: "paper", theme: 6, base: "#B8B8B8" },
            ]
        }

        function test_tick_heights_and_colours(data) {
            Theme.themeIndex = data.theme
            ruler.barWidth = 240
            const base = Qt.color(data.base)
            const beat = tick(0, "beat", 1)
            compare([beat.y, beat.width, beat.height], [0, 1, 24])
            compare(beat.color, Qt.rgba(base.r, base.g, base.b, 0.4))
            const half = tick(0, "halfBeat", 1)
            compare([half.y, half.height], [17, 7])
            compare(half.color, Qt.rgba(base.r, base.g, base.b, 0.2))
            const quarter = tick(0, "quarterBeat", 1)
            compare([quarter.y, quarter.height], [19, 5])
            compare(tick(0, "threeQuarterBeat", 1).color, quarter.color)
        }

        // The ticks follow the beat count and the zoom at once; numbers are made per cell, not per zoom.
        function test_beat_count_and_zoom_redraw_the_ticks() {
            const first = number(0)
            verify(tick(0, "halfBeat", 3) !== undefined)
            ruler.barWidth = 60
            compare(number(0), first)
            compare(tick(0, "halfBeat", 3), undefined, "no half ticks at 60 px a bar")
            compare(shownTicks(0, "beat"), [15, 30, 45])
            ruler.barWidth = 160
            ruler.beatsPerBar = 3
            compare(tick(0, "halfBeat", 3), undefined)
            compare(shownTicks(0, "halfBeat"), [Math.fround(160 / 3) / 2, Math.fround(Math.fround(160 / 3) * 1.5),
                                                 Math.fround(Math.fround(160 / 3) * 2.5)])
        }
    }
}

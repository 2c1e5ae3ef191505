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

        readonly property var layers: ["beatTick", "halfBeatTick", "quarterBeatTick", "threeQuarterBeatTick"]

        function init() {
            ruler.beatsPerBar = 4
            ruler.barWidth = 160
            ruler.scrollX = 0
            ruler.barCount = 32
            Theme.themeIndex = 0
        }

        function bar(row) { return findChild(ruler, "bars").itemAt(row) }

        // The x of every drawn tick of one layer in a bar.
        function shownTicks(cell, layer) {
            const xs = []
            for (let beat = 0; findChild(cell, layer + beat) !== null; ++beat) {
                const tick = findChild(cell, layer + beat)
                if (tick.visible)
                    xs.push(tick.x)
            }
            return xs
        }

        function test_cells_alternate_by_parity() {
            const first = bar(0)
            const second = bar(1)
            compare(findChild(first, "number").text, "1")
            compare(first.color, Theme.gridLineSoft)
            compare(findChild(first, "number").color, Theme.textMuted)
            compare(findChild(first, "number").font.pixelSize, 9)
            compare(findChild(first, "number").font.weight, Font.Medium)
            compare(findChild(second, "number").text, "2")
            compare(second.color, Theme.border)
            compare(findChild(second, "number").color, Theme.text)
            compare(findChild(second, "number").font.pixelSize, 10)
            compare(findChild(second, "number").font.weight, Font.Bold)
            compare(findChild(second, "number").font.family, Qt.application.font.family)
        }

        function test_left_rule_data() {
            return [
                { tag: "dark theme", theme: 0, base: "#757575" },
                { tag: "paper", theme: 6, base: "#646464" },
            ]
        }

        function test_left_rule(data) {
            Theme.themeIndex = data.theme
            const base = Qt.color(data.base)
            const oddRule = findChild(bar(1), "rule")
            const evenRule = findChild(bar(0), "rule")
            compare(oddRule.color, base)
            compare(evenRule.color, Qt.rgba(base.r, base.g, base.b, 0.55))
            compare(oddRule.height, 24)
            compare(oddRule.width, 1)
        }

        function test_number_box_and_elision() {
            ruler.barWidth = 12
            ruler.scrollX = 99 * 12
            const number = findChild(bar(1), "number")
            compare(number.text, "100")
            compare(number.x, 3)
            compare(number.width, 7)
            compare(number.height, 25)
            compare(number.elide, Text.ElideRight)
            verify(number.truncated)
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
                compare(shownTicks(bar(0), layers[i]).length, data.shown[i], layers[i])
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
            for (const row of [0, 1]) {
                if (data.beats > 0) {
                    for (let i = 0; i < 4; ++i)
                        compare(shownTicks(bar(row), layers[i]), data.ticks[i], layers[i])
                }
            }
            compare(findChild(bar(0), "beatTick" + data.beats), null)
        }

        function test_tick_heights_and_colours_data() {
            return [
                { tag: "dark theme", theme: 2, base: "#4A4466" },
                { tag: "paper", theme: 6, base: "#646464" },
            ]
        }

        function test_tick_heights_and_colours(data) {
            Theme.themeIndex = data.theme
            ruler.barWidth = 240
            const base = Qt.color(data.base)
            const beat = findChild(bar(0), "beatTick1")
            compare([beat.y, beat.height], [0, 24])
            compare(beat.color, Qt.rgba(base.r, base.g, base.b, 0.4))
            const half = findChild(bar(0), "halfBeatTick1")
            compare([half.y, half.height], [17, 7])
            compare(half.color, Qt.rgba(base.r, base.g, base.b, 0.2))
            const quarter = findChild(bar(0), "quarterBeatTick1")
            compare([quarter.y, quarter.height], [19, 5])
            compare(findChild(bar(0), "threeQuarterBeatTick1").color, quarter.color)
        }

        function test_beat_count_changes_the_instances_zoom_does_not() {
            const tick = findChild(bar(0), "halfBeatTick3")
            verify(tick !== null)
            ruler.barWidth = 60
            compare(findChild(bar(0), "halfBeatTick3"), tick)
            ruler.beatsPerBar = 3
            compare(findChild(bar(0), "halfBeatTick3"), null)
        }
    }
}

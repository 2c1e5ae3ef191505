import QtQuick
import QtTest
import Zorvi

// TimeRuler: which bar cells exist and where, and how presses and drags turn into seeks.
Item {
    width: 900
    height: 100

    TimeRuler { id: ruler; width: 800; height: 25 }
    SignalSpy { id: seeks; target: ruler; signalName: "seek" }

    TestCase {
        name: "TimeRuler"
        when: windowShown

        function init() {
            ruler.beatsPerBar = 4
            ruler.barWidth = 160
            ruler.scrollX = 0
            ruler.viewWidth = 800
            ruler.barCount = 32
            ruler.loopEnabled = false
            Theme.themeIndex = 0
            seeks.clear()
        }

        function bars() { return findChild(ruler, "bars") }

        function shownLabels() {
            const labels = []
            for (let i = 0; i < bars().count; ++i) {
                const bar = bars().itemAt(i)
                if (bar.visible)
                    labels.push(findChild(bar, "number").text)
            }
            return labels
        }

        // The numbers (from 1) of the bars whose shades are drawn, and of those whose ticks are.
        function drawnBars(grid, part) {
            return findChild(ruler, grid).shapes().filter(s => s.part === part).map(s => String(s.bar + 1))
        }
        function compareDrawn(labels) {
            compare(drawnBars("cells", "shade"), labels, "shades")
            compare(drawnBars("cells", "rule"), labels, "rules")
            compare(drawnBars("ticks", "halfBeat").filter((bar, i, all) => all.indexOf(bar) === i), labels, "ticks")
        }

        // At every zoom the ruler tells where the view is: a bar wider than the view keeps its number at
        // the left edge with the beat and sixteenth there, and a wide beat is numbered at its tick.
        function test_a_deep_zoom_still_shows_where_the_view_is_data() {
            return [
                { tag: "bar start in view", barWidth: 160, scrollX: 0, first: "1", beats: [] },
                { tag: "wide beats", barWidth: 400, scrollX: 0, first: "1", beats: ["1.2", "1.3", "1.4", "2.2", "2.3", "2.4"] },
                { tag: "zoom 64, bar 3 beat 2 sixteenth 3", barWidth: 10240, scrollX: 2 * 10240 + 2560 + 2 * 640 + 10,
                  first: "3.2.3", beats: [] },
                { tag: "zoom 64 on a beat's tick", barWidth: 10240, scrollX: 2 * 10240 + 2560 - 100,
                  first: "3.1.4", beats: ["3.2"] },
            ]
        }
        function test_a_deep_zoom_still_shows_where_the_view_is(data) {
            ruler.barWidth = data.barWidth
            ruler.barCount = 200
            ruler.scrollX = data.scrollX
            const shown = []
            for (let i = 0; i < bars().count; ++i) {
                const bar = bars().itemAt(i)
                if (!bar.visible)
                    continue
                const number = findChild(bar, "number")
                const left = number.mapToItem(ruler, 0, 0).x
                if (left >= 0 && left < ruler.width)
                    shown.push({ text: number.text, x: left })
                const beats = findChild(bar, "beatNumbers")
                for (let k = 0; k < beats.count; ++k) {
                    const t = beats.itemAt(k)
                    if (t.visible && t.mapToItem(ruler, 0, 0).x < ruler.width)
                        shown.push({ text: t.text, x: t.mapToItem(ruler, 0, 0).x })
                }
            }
            verify(shown.length > 0, "the ruler is never empty")
            shown.sort((a, b) => a.x - b.x)
            compare(shown[0].text, data.first)
            compare(shown.slice(1).map(s => s.text).filter(t => t.indexOf(".") > 0 && t.split(".").length === 2),
                    data.beats)
        }

        function lastSeek() { return seeks.signalArguments[seeks.count - 1][0] }

        function test_cells_for_a_scroll_and_width_data() {
            return [
                { tag: "defaults", scroll: 0, barWidth: 160, count: 7, first: 0, xs: [0, 160, 320, 480, 640, 800, 960] },
                { tag: "scroll 400", scroll: 400, barWidth: 160, count: 7, first: 1 },
                { tag: "scroll 500", scroll: 500, barWidth: 160, count: 7, first: 2, xs: [-180, -20, 140, 300, 460, 620, 780] },
                { tag: "bar width 150", scroll: 0, barWidth: 150, count: 8, first: 0 },
                { tag: "scrolled left of 0", scroll: -300, barWidth: 160, count: 7, first: 0 },
            ]
        }

        function test_cells_for_a_scroll_and_width(data) {
            ruler.scrollX = data.scroll
            ruler.barWidth = data.barWidth
            compare(ruler.firstVisibleBar, data.first)
            compare(ruler.visibleBarCount, data.count)
            compare(bars().count, data.count)
            compare(findChild(bars().itemAt(0), "number").text, String(data.first + 1))
            if (data.xs) {
                for (let i = 0; i < data.count; ++i)
                    compare(bars().itemAt(i).x, data.xs[i])
            }
        }

        function test_zoom_and_scroll_keep_the_cells_in_place() {
            const first = bars().itemAt(0)
            ruler.scrollX = 1000
            compare(bars().itemAt(0), first)
            compare(findChild(first, "number").text, "6")
            ruler.barWidth = 80
            compare(bars().count, 12)
            compare(bars().itemAt(0), first)
            ruler.barWidth = 400
            compare(bars().count, 4)
            compare(bars().itemAt(0), first)
        }

        function test_bars_past_the_song_are_hidden() {
            ruler.barCount = 3
            compare(bars().count, 7)
            compare(shownLabels(), ["1", "2", "3"])
            compareDrawn(["1", "2", "3"])
            ruler.barCount = 0
            compare(shownLabels(), [])
            compareDrawn([])
        }

        function test_cells_clipped_away_whole_are_hidden() {
            ruler.scrollX = 500         // cells at -180, -20, 140 … 780 on an 800 px ruler
            compare(shownLabels(), ["4", "5", "6", "7", "8", "9"])
            compareDrawn(["4", "5", "6", "7", "8", "9"])
            ruler.scrollX = 480         // the first cell ends on the left edge
            compare(shownLabels(), ["4", "5", "6", "7", "8"])
            compareDrawn(["4", "5", "6", "7", "8"])
        }

        function test_no_bars_without_a_usable_bar_width_or_beat_count_data() {
            return [
                { tag: "zero width", barWidth: 0, beats: 4 }, { tag: "negative width", barWidth: -160, beats: 4 },
                { tag: "NaN width", barWidth: NaN, beats: 4 }, { tag: "infinite width", barWidth: Infinity, beats: 4 },
                { tag: "no beats", barWidth: 160, beats: 0 }, { tag: "negative beats", barWidth: 160, beats: -2 },
            ]
        }

        function test_no_bars_without_a_usable_bar_width_or_beat_count(data) {
            ruler.barWidth = data.barWidth
            ruler.beatsPerBar = data.beats
            compare(ruler.visibleBarCount, 0)
            compare(bars().count, 0)
            compareDrawn([])
            mouseClick(ruler, 80, 10)
            compare(seeks.count, 0)
        }

        function test_a_tiny_bar_width_makes_a_bounded_number_of_cells() {
            ruler.barWidth = 0.001
            compare(ruler.visibleBarCount, ruler.maxBarCells)
            ruler.viewWidth = 1e12
            ruler.barWidth = 160
            compare(ruler.visibleBarCount, ruler.maxBarCells)
        }

        function test_press_seeks_to_the_beat_under_the_pointer_data() {
            return [
                { tag: "x 80", scroll: 0, x: 80, beat: 2 },
                { tag: "x 80 scrolled 200", scroll: 200, x: 80, beat: 7 },
                { tag: "left of the timeline", scroll: -100, x: 50, beat: 0 },
                { tag: "a third of a beat", scroll: 0, x: 13, beat: Num.f32(4 * 13 / 160) },
            ]
        }

        function test_press_seeks_to_the_beat_under_the_pointer(data) {
            ruler.scrollX = data.scroll
            mousePress(ruler, data.x, 10)
            compare(seeks.count, 1)
            compare(lastSeek(), data.beat)
            mouseRelease(ruler, data.x, 10)
            wait(80)  // past a drag tick: nothing may come after the release either
            // A click seeks once: a second seek to the same place would start the sound there again.
            compare(seeks.count, 1)
            compare(lastSeek(), data.beat)
        }

        function test_a_drag_seeks_where_it_ends_once_data() {
            return [
                { tag: "released where the drag rested", rest: 120, release: 120, beat: 3, count: 2 },
                { tag: "released past the last tick", rest: 120, release: 160, beat: 4, count: 3 },
                { tag: "back at the press", rest: 120, release: 40, beat: 1, count: 3 },
            ]
        }

        function test_a_drag_seeks_where_it_ends_once(data) {
            mousePress(ruler, 40, 10)
            mouseMove(ruler, data.rest, 10, -1, Qt.LeftButton)
            tryCompare(seeks, "count", 2, 30000)
            tryCompare(ruler, "seekPending", false, 30000)
            mouseRelease(ruler, data.release, 10)
            wait(80)
            compare(seeks.count, data.count)
            compare(lastSeek(), data.beat)
        }

        function test_right_and_middle_buttons_and_bare_moves_seek_nothing() {
            mouseClick(ruler, 80, 10, Qt.RightButton)
            mouseClick(ruler, 80, 10, Qt.MiddleButton)
            mouseMove(ruler, 120, 10)
            wait(50)
            compare(seeks.count, 0)
            compare(ruler.seeking, false)
        }

        // The exact counts hold when the moves take less than a tick; on a stalled machine a tick
        // may come between them, and only the positions are checked.
        function test_drag_seeks_at_most_once_per_tick_at_the_latest_position() {
            mousePress(ruler, 40, 10)
            compare(seeks.count, 1)
            let started = Date.now()
            mouseMove(ruler, 60, 10, -1, Qt.LeftButton)
            mouseMove(ruler, 80, 10, -1, Qt.LeftButton)
            mouseMove(ruler, 120, 10, -1, Qt.LeftButton)
            if (Date.now() - started < 30) {
                // The moves only start the 33 ms timer; its tick seeks where the pointer is then.
                compare(seeks.count, 1)
                verify(ruler.seekPending)
                tryCompare(seeks, "count", 2, 30000)
            }
            tryCompare(ruler, "seekPending", false, 30000)
            compare(lastSeek(), 3)

            const before = seeks.count
            mouseMove(ruler, 160, 10, -1, Qt.LeftButton)
            mouseRelease(ruler, 160, 10)
            // The release seeks where the drag ends; the tick still pending then is dropped.
            compare(seeks.count, before + 1)
            compare(ruler.seekPending, false)
            compare(lastSeek(), 4)
            const settled = seeks.count
            wait(80)
            compare(seeks.count, settled)
        }

        function test_a_cancelled_press_ends_the_seek() {
            mousePress(ruler, 80, 10)
            const area = findChild(ruler, "seekArea")
            area.canceled()
            compare(ruler.seeking, false)
            compare(seeks.count, 1)
            compare(lastSeek(), 2)
            mouseRelease(ruler, 80, 10)
        }

        function test_bottom_rule_colour() {
            const rule = findChild(ruler, "bottomRule")
            compare(rule.y, 24)
            compare(rule.height, 1)
            compare(rule.color, Theme.gridLine)
            Theme.themeIndex = 6
            compare(rule.color, Qt.color("#B8B8B8"))
        }

        function test_height_follows_ruler_height_unless_set() {
            const free = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Zorvi/TimeRuler.qml"), parent)
            compare(free.height, 30)
            free.rulerHeight = 26
            compare(free.height, 26)
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The loop band on the ruler: its geometry and the three drags. The handler writes every
// reported range back, as the arrangement does.
Item {
    width: 900
    height: 100

    TimeRuler {
        id: ruler
        width: 800
        height: 30
        loopEnabled: true
        onLoopRegionChanged: (start, end) => {
            loopStart = start
            loopEnd = end
        }
    }
    SignalSpy { id: changes; target: ruler; signalName: "loopRegionChanged" }
    SignalSpy { id: seeks; target: ruler; signalName: "seek" }

    TestCase {
        name: "RulerLoopRegion"
        when: windowShown

        function init() {
            ruler.loopEnabled = true
            ruler.loopStart = 0
            ruler.loopEnd = 16
            ruler.scrollX = 0
            ruler.barWidth = 160
            ruler.beatsPerBar = 4
            ruler.barCount = 32
            changes.clear()
            seeks.clear()
        }

        function band() { return findChild(ruler, "loopBand").item }

        // A left drag on the band from its own x `from` through the ruler positions in `to`.
        function dragBand(from, to) {
            const b = band()
            mousePress(b, from, 10)
            for (const x of to)
                mouseMove(b, x - b.x, 10, -1, Qt.LeftButton)
        }

        function release() { mouseRelease(band(), 0, 10) }

        function lastRange() { return range(changes.count - 1) }
        function range(i) { const a = changes.signalArguments[i]; return [a[0], a[1]] }

        function test_band_geometry_data() {
            return [
                { tag: "defaults", start: 0, end: 16, scroll: 0, x: 0, width: 640 },
                { tag: "empty range", start: 4, end: 4, scroll: 0, x: 160, width: 2 },
                { tag: "reversed range", start: 8, end: 4, scroll: 0, x: 320, width: 2 },
                { tag: "scrolled", start: 4, end: 8, scroll: 100, x: 60, width: 160 },
            ]
        }

        function test_band_geometry(data) {
            ruler.loopStart = data.start
            ruler.loopEnd = data.end
            ruler.scrollX = data.scroll
            compare(band().x, data.x)
            compare(band().width, data.width)
            compare(band().height, 30)
            compare(band().borderColor, Theme.accent)
        }

        function test_no_band_while_looping_is_off() {
            ruler.loopEnabled = false
            compare(band(), null)
            mouseClick(ruler, 100, 10)
            compare(seeks.count, 1)  // a click seeks once
        }

        function test_a_press_on_the_band_does_not_seek() {
            mouseClick(band(), 100, 10)
            compare(seeks.count, 0)
        }

        function test_start_edge_drag_stops_short_of_the_end_and_at_zero() {
            ruler.loopStart = 4
            ruler.loopEnd = 8
            dragBand(3, [200])                          // 3 px right of the start edge at x 160
            compare(band().dragMode, 1)
            compare(lastRange(), [5, 8])
            mouseMove(band(), 600 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [Num.f32(8 - 0.01), 8])
            mouseMove(band(), -50 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [0, 8])
            release()
            compare(band().dragMode, 0)
        }

        function test_end_edge_drag_stops_past_the_start_and_has_no_upper_limit() {
            ruler.loopStart = 4
            ruler.loopEnd = 8
            dragBand(160 - 4, [100])                    // 4 px left of the end edge at x 320
            compare(band().dragMode, 2)
            compare(lastRange(), [4, Num.f32(4 + 0.01)])
            mouseMove(band(), 790 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [4, Num.f32(790 / 40)])
            ruler.barCount = 1
            mouseMove(band(), 795 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [4, Num.f32(795 / 40)])
            release()
        }

        function test_a_narrow_range_gives_the_start_edge_priority() {
            ruler.loopStart = 4
            ruler.loopEnd = 4.1                         // 4 px wide
            dragBand(2, [])
            compare(band().dragMode, 1)
            release()
        }

        function test_moving_the_whole_range_keeps_its_length_within_the_song() {
            ruler.loopStart = 8
            ruler.loopEnd = 16
            dragBand(100, [460, 360, -400])             // beat 10.5 → 11.5 → 9 → left of 0
            compare(band().dragMode, 3)
            compare(range(0), [9, 17])
            compare(range(1), [6.5, 14.5])
            compare(lastRange(), [0, 8])
            // The anchor followed the clamped pointer, so reversing moves the range back at once.
            mouseMove(band(), 40 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [1, 9])
            mouseMove(band(), 6000 - band().x, 10, -1, Qt.LeftButton)
            compare(lastRange(), [120, 128])
            release()
        }

        function test_a_range_longer_than_the_song_stays_at_zero() {
            ruler.barCount = 2
            ruler.loopStart = 0
            ruler.loopEnd = 12
            dragBand(200, [300])
            compare(lastRange(), [0, 12])
            release()
        }

        function test_other_buttons_and_bare_moves_drag_nothing() {
            mouseMove(band(), 50, 10)
            mousePress(band(), 50, 10, Qt.RightButton)
            compare(band().dragMode, 0)
            mouseMove(band(), 150, 10, -1, Qt.RightButton)
            mouseRelease(band(), 150, 10, Qt.RightButton)
            compare(changes.count, 0)
        }

        function test_positions_are_in_song_beats_whatever_the_scroll() {
            ruler.scrollX = 100
            ruler.loopStart = 4
            ruler.loopEnd = 12
            // The band starts at x 60; from (60 + 20 + 100) / 40 = 4.5 to (120 + 100) / 40 = 5.5.
            dragBand(20, [120])
            compare(band().dragMode, 3)
            compare(lastRange(), [5, 13])
            release()
        }

        function test_a_cancelled_drag_drags_no_more() {
            ruler.loopStart = 4
            ruler.loopEnd = 8
            dragBand(80, [300])
            compare(band().dragMode, 3)
            findChild(band(), "loopArea").canceled()
            compare(band().dragMode, 0)
            const reported = changes.count
            mouseMove(band(), 100, 10, -1, Qt.LeftButton)
            compare(changes.count, reported)
            release()
        }
    }
}

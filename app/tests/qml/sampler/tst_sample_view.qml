import QtQuick
import QtTest
import Zorvi

// The sample view: its grid and layers, the marker band's hit test, marker drags held within 0 … 1
// and apart, clicks and double clicks asking for a position or resetting a marker.
Item {
    width: 500
    height: 200

    SampleView { id: view; width: 400; height: 150 }
    SignalSpy { id: starts; target: view; signalName: "startMarkerEdited" }
    SignalSpy { id: ends; target: view; signalName: "endMarkerEdited" }
    SignalSpy { id: positions; target: view; signalName: "positionRequested" }

    TestCase {
        name: "SampleView"
        when: windowShown

        function init() {
            view.hasSample = true
            view.startMarker = 0
            view.endMarker = 1
            view.position = 0
            view.positionActive = false
            for (const spy of [starts, ends, positions]) spy.clear()
        }
        function part(name) { return findChild(view, name) }
        function span(name) { const p = part(name); return [p.x, p.width] }
        function args(spy) { return spy.signalArguments.map(a => a[0]) }

        function test_grid_and_centre_line() {
            const lines = []
            const children = part("centreLine").parent.children
            for (let i = 0; i < children.length; ++i)
                if (children[i].objectName === "gridLine") lines.push(children[i].x)
            compare(lines, [50, 100, 150, 200, 250, 300, 350])
            compare(part("centreLine").y, 74.5)
            compare(part("dropZone").active, false)
            view.hasSample = false
            compare(part("gridLine"), null)
            compare(part("dropZone").active, true)
            compare(findChild(view, "dropHint").text, "or use LOAD in the header")
            compare(part("startLine").visible, false, "no marker without a sample")
        }

        function test_markers_flags_and_shades() {
            compare(span("startLine"), [0, 1])
            compare(span("endLine"), [399, 1])
            compare(span("endFlag"), [393, 7])
            compare([part("startShade").visible, part("endShade").visible], [false, false])
            view.startMarker = 0.25
            view.endMarker = 0.8
            compare([span("startLine"), span("startFlag"), span("endLine"), span("endFlag")], [[100, 1], [100, 7], [319, 1], [313, 7]])
            compare([span("startShade"), span("endShade")], [[0, 100], [320, 80]])
            compare(part("startShade").opacity, 0.62)
            compare([part("positionLine").opacity, part("positionCap").visible], [0.45, false])
            view.positionActive = true
            view.position = 0.5
            compare([span("positionLine"), span("positionCap"), part("positionLine").opacity], [[200, 1], [198, 5], 1])
        }

        function test_band_hit_test_data() {
            return [
                { tag: "nearer the start", x: 150, y: 5, marker: 1 },
                { tag: "nearer the end", x: 250, y: 5, marker: 2 },
                { tag: "a tie grabs the start", x: 200, y: 5, marker: 1 },
                { tag: "on the band's edge", x: 390, y: 10, marker: 2 },
                { tag: "below the band", x: 200, y: 11, marker: 0 },
            ]
        }
        function test_band_hit_test(data) {
            mousePress(view, data.x, data.y)
            compare(view.dragMarker, data.marker)
            mouseRelease(view, data.x, data.y)
        }

        function test_drags_data() {
            return [
                { tag: "start marker held below the end", from: 10, to: 500, start: 0, end: 1, spy: "start", value: 0.998 },
                { tag: "end marker held above the start", from: 390, to: -50, start: 0, end: 1, spy: "end", value: 0.002 },
                { tag: "start marker kept within 0 … 1", from: 10, to: 300, start: 0, end: 0.001, spy: "start", value: 0 },
                { tag: "end marker kept within 0 … 1", from: 390, to: 380, start: 0.999, end: 1, spy: "end", value: 1 },
                { tag: "start marker follows the pointer", from: 10, to: 100, start: 0, end: 1, spy: "start", value: 0.25 },
            ]
        }
        function test_drags(data) {
            mousePress(view, data.from, 5)
            // Set after the grab: the marker stays grabbed until the next press.
            view.startMarker = data.start
            view.endMarker = data.end
            mouseMove(view, data.to, 5)
            mouseRelease(view, data.to, 5)
            const spy = data.spy === "start" ? starts : ends
            compare(args(spy).slice(-1), [data.value])
            compare(positions.count, 0)
        }

        function test_a_drag_below_the_band_asks_for_the_position() {
            mousePress(view, 200, 11)
            mouseMove(view, 300, 40)
            compare(args(positions), [0.75])
            mouseRelease(view, 300, 40)
            compare([starts.count, ends.count], [0, 0])
        }

        function test_clicks_and_double_clicks() {
            mouseClick(view, 100, 80)
            compare(args(positions), [0.25])
            mouseClick(view, 100, 8)
            compare(args(positions), [0.25], "a click in the band only grabs")
            mouseDoubleClickSequence(view, 390, 3)
            compare(args(ends), [1], "the end marker goes back to its edge")
            mouseDoubleClickSequence(view, 5, 3)
            compare(args(starts), [0])
            positions.clear()
            mouseDoubleClickSequence(view, 100, 80)
            verify(positions.count >= 1 && args(positions).every(v => v === 0.25), "only its clicks ask")
            compare([starts.count, ends.count], [1, 1])
        }

        function test_nothing_without_a_sample() {
            view.hasSample = false
            mouseClick(view, 100, 80)
            mousePress(view, 10, 5)
            mouseMove(view, 200, 5)
            mouseRelease(view, 200, 5)
            compare([starts.count, ends.count, positions.count], [0, 0, 0])
        }

        function test_hover_line_follows_the_pointer() {
            mouseMove(view, 120, 60)
            compare([part("hoverLine").visible, part("hoverLine").x, part("hoverLine").opacity], [true, 120, 0.4])
            compare(part("pointerArea").cursorShape, Qt.CrossCursor)
            mouseMove(view, 120, 10)
            compare(part("pointerArea").cursorShape, Qt.SizeHorCursor)
            mouseMove(view.parent, 480, 190)
            compare(part("hoverLine").visible, false)
        }
    }
}

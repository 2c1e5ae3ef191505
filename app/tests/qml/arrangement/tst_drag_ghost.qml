import QtQuick
import QtTest
import Zorvi

// The drag ghost: where a dragged clip lands (whole beats, track rows, the song's bounds) and how it
// is drawn, from the drag state the clip views fill.
Item {
    id: scene
    width: 1100
    height: 800

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 1000
            viewHeight: 700
            trackNames: ["A", "B", "C", "D", "E"]
            clips: []
        }
    }

    TestCase {
        name: "DragGhost"
        when: windowShown

        property var canvas: null

        function init() {
            canvas = createTemporaryObject(canvasComponent, scene)
            const d = ArrangementDrag
            d.resetDrag()
            d.dragClipId = 7
            d.dragClipName = "Bass"
            d.dragClipColor = 3
            d.dragClipThemeGreen = false
            d.dragClipLength = 4
            d.startBeat = 3
            d.originTrack = 1
            d.pixelsPerBeat = 40
            d.rowHeight = 64
            d.trackCount = 5
            d.originX = 500
            d.originY = 300
            d.pointerX = 500
            d.pointerY = 300
        }
        function cleanup() { ArrangementDrag.resetDrag() }

        function ghost() { return findChild(canvas, "ghost").item }
        function move(dx, dy) {
            ArrangementDrag.pointerX = 500 + dx
            ArrangementDrag.pointerY = 300 + dy
            ArrangementDrag.dragging = true
        }

        function test_exists_only_while_dragging() {
            compare(findChild(canvas, "ghost").item, null)
            move(10, 0)
            verify(ghost())
            ArrangementDrag.resetDrag()
            compare(findChild(canvas, "ghost").item, null)
        }

        function test_landing_data() {
            return [
                { tag: "58 px right", dx: 58, dy: 0, beat: 4, track: 1 },
                { tag: "62 px right", dx: 62, dy: 0, beat: 5, track: 1 },
                { tag: "past the song's start", dx: -400, dy: 0, beat: 0, track: 1 },
                { tag: "1.4 rows down", dx: 0, dy: 64 * 1.4, beat: 3, track: 2 },
                { tag: "1.5 rows down", dx: 0, dy: 64 * 1.5, beat: 3, track: 3 },
                { tag: "below the last row", dx: 0, dy: 64 * 20, beat: 3, track: 4 },
                { tag: "above the first row", dx: 0, dy: -64 * 5, beat: 3, track: 0 },
            ]
        }

        function test_landing(data) {
            move(data.dx, data.dy)
            compare(ghost().start, data.beat)
            compare(ghost().trackIndex, data.track)
            compare(ghost().x, data.beat * 40)
            compare(ghost().y, data.track * 64 + 27)
        }

        function test_drawn_as_the_selected_clip_at_the_current_zoom() {
            move(0, -64)
            const g = ghost()
            compare([g.y, g.height, g.width], [27, 64, 160])
            verify(g.current)
            verify(!g.interactive)
            compare(g.clipName, "Bass")
            compare(g.colorIndex, 3)
            canvas.zoomX = 2
            canvas.zoomY = 1.5
            compare(g.width, 320)
            compare(g.height, 96)
            ArrangementDrag.dragClipLength = 0.05
            compare(g.width, 4, "never narrower than 4 px")
        }

        function test_snapping_off_lands_between_beats() {
            canvas.snapEnabled = false
            move(58, 0)
            compare(ghost().start, 3 + 58 / 40)
            canvas.snapEnabled = true
        }
    }
}

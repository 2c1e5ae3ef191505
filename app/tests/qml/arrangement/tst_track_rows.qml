import QtQuick
import QtTest
import Zorvi

// The canvas's track rows: one lane per track name, stacked without gaps, bound to the canvas, and
// every clip event passed on unchanged.
Item {
    id: scene
    width: 1100
    height: 800

    // `id` cannot be a ListElement's role name, so the rows are appended.
    ListModel {
        id: clipRows
        Component.onCompleted: {
            append({ name: "Bass", image: "", start: 2, color: 3, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 7, length: 4,
                     track: 1, isMidi: false, selected: false })
            append({ name: "Keys", image: "", start: 0, color: 5, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 8, length: 2,
                     track: 3, isMidi: true, selected: false })
        }
    }

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 1000
            viewHeight: 700
            trackNames: ["Track 1", "Track 2", "Track 3", "Track 4", "Track 5",
                         "Track 6", "Track 7", "Track 8", "Track 9", "Track 10"]
            clips: clipRows
        }
    }

    SignalSpy { id: moves; signalName: "clipMoved" }
    SignalSpy { id: selections; signalName: "clipSelected" }
    SignalSpy { id: splits; signalName: "splitClip" }

    TestCase {
        name: "TrackRows"
        when: windowShown

        property var canvas: null

        function init() {
            ArrangementDrag.resetDrag()
            canvas = createTemporaryObject(canvasComponent, scene)
            for (const spy of [moves, selections, splits]) {
                spy.target = canvas
                spy.clear()
            }
            waitForRendering(canvas)
        }

        function rows() { return findChild(canvas, "rowRepeater") }
        function row(i) { return rows().itemAt(i) }

        function test_ten_rows_stacked_without_gaps() {
            compare(rows().count, 10)
            for (let i = 0; i < 10; ++i) {
                compare(row(i).y, i * 64)
                compare(row(i).height, 64)
                compare(row(i).width, canvas.timelineWidth)
                compare(row(i).trackIndex, i)
                compare(row(i).trackName, "Track " + (i + 1))
            }
            compare(findChild(canvas, "rows").y, 25)
        }

        function test_vertical_zoom_moves_and_sizes_every_row() {
            canvas.zoomY = 1.5
            compare(row(3).y, 3 * 96)
            compare(row(3).height, 96)
            compare(row(3).rowHeight, 96)
            canvas.zoomY = 6
            compare(row(1).height, 384)
        }

        function test_rows_follow_the_canvas() {
            compare(row(0).highlighted, true, "track 0 is the canvas's selected track")
            compare(row(1).highlighted, false)
            canvas.tool = 1
            canvas.scrollX = 300
            canvas.selectedClip = 7
            for (let i = 0; i < 10; ++i) {
                verify(row(i).clips.source === clipRows, "every lane reads the canvas's clip model")
                compare(row(i).clips.count, i === 1 || i === 3 ? 1 : 0, "filtered to its own track")
                compare(row(i).editTool, 1)
                compare(row(i).viewLeft, 300)
                compare(row(i).currentClip, 7)
                compare(row(i).trackCount, 10)
                compare(row(i).rowsTop, 25)
            }
        }

        function test_a_clip_moved_to_another_track_changes_lanes() {
            clipRows.setProperty(0, "track", 6)
            compare(row(1).clips.count, 0)
            compare(row(6).clips.count, 1)
            clipRows.setProperty(0, "track", 1)
        }

        function test_an_empty_track_list_shows_no_rows() {
            canvas.trackNames = []
            compare(rows().count, 0)
            compare(findChild(canvas, "rows").height, 0)
        }

        function test_clip_events_reach_the_canvas_unchanged() {
            row(4).moved(7, 4, 9.5)
            compare(moves.count, 1)
            compare(Array.prototype.slice.call(moves.signalArguments[0]), [7, 4, 9.5])
            row(2).splitRequested(8, 1.25)
            compare(Array.prototype.slice.call(splits.signalArguments[0]), [8, 1.25])
        }

        function test_clicking_a_clip_selects_it() {
            // The Bass clip: track 1 (y 25 + 64 … ), beats 2 … 6.
            mouseClick(canvas, 3 * 40, 25 + 64 + 40)
            compare(selections.count, 1)
            compare(selections.signalArguments[0][0], 7)
            compare(canvas.selectedClip, 7)
        }

        function test_a_clip_drag_shows_the_ghost_and_lands_where_it_shows() {
            // The lanes on screen, where a move may land, as the workspace publishes them: the canvas.
            const lanes = canvas.mapToItem(null, 0, 25)
            TimelineMetrics.x = lanes.x
            TimelineMetrics.y = lanes.y
            TimelineMetrics.w = canvas.width
            TimelineMetrics.h = canvas.height - 25
            const x = 3 * 40
            const y = 25 + 64 + 40
            mousePress(canvas, x, y)
            mouseMove(canvas, x + 2, y, -1, Qt.LeftButton)
            compare(findChild(canvas, "ghost").item, null, "2 px: no ghost")
            mouseMove(canvas, x + 62, y + 64 * 1.5, -1, Qt.LeftButton)
            const ghost = findChild(canvas, "ghost").item
            verify(ghost)
            compare(ghost.start, 4, "2 + 62 / 40 = 3.55 rounds to 4")
            compare(ghost.trackIndex, 3)
            mouseRelease(canvas, x + 62, y + 64 * 1.5)
            compare(moves.count, 1)
            compare(Array.prototype.slice.call(moves.signalArguments[0]), [7, 3, 4])
            compare(findChild(canvas, "ghost").item, null)
        }
    }
}

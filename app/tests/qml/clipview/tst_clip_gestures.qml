import QtQuick
import QtTest
import Zorvi

// The clip's pointer gestures by tool: move (snapping, track limits), both edges with their
// limits, marquee, slice, glue, double click and the context menu; and the gesture state they
// leave behind.
Item {
    id: scene
    width: 1200
    height: 500

    Component {
        id: clipComponent
        ClipView {
            y: 100
            clipId: 7
            clipName: "Bass"
            isMidi: false
            start: 2
            length: 4
            trackIndex: 2
            trackCount: 5
            colorIndex: 3
        }
    }

    Component {
        id: focusComponent
        FocusScope { width: 10; height: 10 }
    }

    Component {
        id: flickComponent
        Flickable { width: 1200; height: 500; contentWidth: 3000; contentHeight: 3000; maximumFlickVelocity: 0 }
    }

    SignalSpy { id: clicks; signalName: "clicked" }
    SignalSpy { id: moves; signalName: "moved" }
    SignalSpy { id: resizes; signalName: "resized" }
    SignalSpy { id: marquees; signalName: "marqueeSelected" }
    SignalSpy { id: splits; signalName: "splitRequested" }
    SignalSpy { id: glues; signalName: "glueRequested" }
    SignalSpy { id: opens; signalName: "openRequested" }

    TestCase {
        name: "ClipGestures"
        when: windowShown

        property var clip: null

        function makeClip(properties) {
            clip = createTemporaryObject(clipComponent, scene, properties || {})
            for (const spy of [clicks, moves, resizes, marquees, splits, glues, opens]) {
                spy.target = clip
                spy.clear()
            }
            return clip
        }

        function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i]) }

        // A point of the clip in scene coordinates, taken before anything moves.
        function at(x, y) { return clip.mapToItem(scene, x, y) }

        // Press at clip point (x, y), move by each step in turn, release at the end: all in scene
        // coordinates, so a clip that moves under the pointer changes nothing.
        function drag(x, y, steps, button, modifiers) {
            const p = at(x, y)
            let px = p.x
            let py = p.y
            mouseMove(scene, px, py)
            mousePress(scene, px, py, button || Qt.LeftButton, modifiers || Qt.NoModifier)
            for (const s of steps) {
                px += s[0]
                py += s[1]
                mouseMove(scene, px, py, -1, button || Qt.LeftButton)
            }
            mouseRelease(scene, px, py, button || Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function init() {
            ArrangementDrag.snap = true
            ArrangementDrag.resetDrag()
            ArrangementDrag.marqueeActive = false
            ClipMenuState.open = false
            ClipMenuState.clipId = -1
            TimelineMetrics.scrollX = 0
            TimelineMetrics.scrollY = 0
            TimelineMetrics.canvasY = 0
            // Lanes wider and taller than every drag below, unless a test narrows them.
            TimelineMetrics.x = -2000
            TimelineMetrics.y = -2000
            TimelineMetrics.w = 5000
            TimelineMetrics.h = 5000
        }

        // The lanes on screen are x 0…600, y 60…300 here; the clip's press point is (140, 140).
        function test_a_release_outside_the_lanes_leaves_the_clip_data() {
            return [
                { tag: "inside", x: 300, y: 200, moved: true },
                { tag: "on the lanes' right edge", x: 600, y: 200, moved: true },
                { tag: "right of the lanes (the explorer)", x: 700, y: 200, moved: false },
                { tag: "below the lanes (the dock)", x: 300, y: 420, moved: false },
                { tag: "over the ruler", x: 300, y: 40, moved: false },
                { tag: "left of the lanes (the track list)", x: -40, y: 200, moved: false },
            ]
        }

        function test_a_release_outside_the_lanes_leaves_the_clip(data) {
            makeClip()
            TimelineMetrics.x = 0
            TimelineMetrics.y = 60
            TimelineMetrics.w = 600
            TimelineMetrics.h = 240
            const p = at(60, 40)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, data.x, data.y, -1, Qt.LeftButton)
            compare(ArrangementDrag.dragging, true)
            mouseRelease(scene, data.x, data.y)
            compare(moves.count, data.moved ? 1 : 0)
            compare(ArrangementDrag.dragging, false, "the ghost is gone either way")
            compare(ArrangementDrag.dragClipId, -1)
        }

        function test_move_data() {
            return [
                // Start 1.3 + 3.5 px at 40 px a beat is 1.3875, which snaps to 1.
                { tag: "just past the threshold snaps", start: 1.3, dx: 3.5, dy: 0, snap: true, track: 2, beat: 1 },
                { tag: "half a beat rounds away", start: 2, dx: 20, dy: 0, snap: true, track: 2, beat: 3 },
                { tag: "unsnapped", start: 2, dx: 50, dy: 0, snap: false, track: 2, beat: 3.25 },
                { tag: "left past beat 0", start: 2, dx: -300, dy: 0, snap: true, track: 2, beat: 0 },
                { tag: "one row down", start: 2, dx: 0, dy: 64, snap: true, track: 3, beat: 2 },
                { tag: "below the last track", start: 2, dx: 0, dy: 640, snap: true, track: 4, beat: 2 },
                { tag: "above the first track", start: 2, dx: 40, dy: -640, snap: true, track: 0, beat: 3 },
            ]
        }

        function test_move(data) {
            makeClip({ start: data.start })
            ArrangementDrag.snap = data.snap
            const p = at(60, 40)
            mouseMove(scene, p.x, p.y)
            mousePress(scene, p.x, p.y)
            compare(clip.movePending, true)
            compare(ArrangementDrag.dragClipId, 7)
            compare(ArrangementDrag.dragClipName, "Bass")
            compare(ArrangementDrag.dragClipColor, 3)
            compare(ArrangementDrag.dragClipThemeGreen, false)
            compare(ArrangementDrag.originTrack, 2)
            compare(ArrangementDrag.trackCount, 5)
            compare(ArrangementDrag.dragging, false)
            mouseMove(scene, p.x + data.dx, p.y + data.dy, -1, Qt.LeftButton)
            compare(ArrangementDrag.dragging, true)
            // The clip stays in place, dimmed; the ghost shows the landing place.
            clip.beingDragged = true
            compare(clip.x, Num.f32(40 * data.start))
            compare(findChild(clip, "waveformArea").opacity, 0.22)
            mouseRelease(scene, p.x + data.dx, p.y + data.dy)
            compare(clicks.count, 1)
            compare(moves.count, 1)
            compare(moves.signalArguments[0][0], 7)
            compare(moves.signalArguments[0][1], data.track)
            compare(moves.signalArguments[0][2], Num.f32(data.beat))
            compare(clip.movePending, false)
            compare(ArrangementDrag.dragging, false)
            compare(ArrangementDrag.dragClipId, -1)
            compare(ArrangementDrag.pointerX, ArrangementDrag.originX)
        }

        function test_press_without_travel_only_selects_data() {
            return [
                { tag: "no move", dx: 0, dy: 0 },
                { tag: "3 px on both axes", dx: 3, dy: -3 },
            ]
        }

        function test_press_without_travel_only_selects(data) {
            makeClip()
            drag(60, 40, [[data.dx, data.dy]])
            compare(clicks.count, 1)
            compare(clicks.signalArguments[0][0], 7)
            compare(moves.count, 0)
            compare(ArrangementDrag.dragClipId, -1)
        }

        function test_edge_drag_data() {
            // A 4-beat clip at beat 2, 40 px a beat: its edges at clip x 0 and 160.
            return [
                { tag: "left edge far right", x: 2, dx: 400, snap: true, edge: -1, start: 5.9375, length: 0.0625 },
                { tag: "left edge past beat 0 keeps the end", x: 2, dx: -200, snap: true, edge: -1, start: 0, length: 6 },
                { tag: "left edge unsnapped", x: 6, dx: -30, snap: false, edge: -1, start: 1.25, length: 4.75 },
                { tag: "left edge snaps the travel", x: 6, dx: 30, snap: true, edge: -1, start: 3, length: 3 },
                { tag: "right edge far left", x: 158, dx: -400, snap: true, edge: 1, start: 2, length: 0.0625 },
                { tag: "right edge snapped", x: 155, dx: 45, snap: true, edge: 1, start: 2, length: 5 },
                { tag: "right edge unsnapped", x: 155, dx: 45, snap: false, edge: 1, start: 2, length: 5.125 },
            ]
        }

        function test_edge_drag(data) {
            makeClip()
            ArrangementDrag.snap = data.snap
            const p = at(data.x, 40)
            mouseMove(scene, p.x, p.y)
            verify(clip.nearEdge)
            mousePress(scene, p.x, p.y)
            compare(clip.resizing, true)
            compare(clip.resizeEdge, data.edge)
            compare(clip.movePending, false)
            mouseMove(scene, p.x + data.dx, p.y, -1, Qt.LeftButton)
            compare(clip.previewStart, data.start)
            compare(clip.previewLength, data.length)
            // The clip itself shows the preview; only the left edge moves its x.
            compare(clip.width, Math.max(Num.f32(40 * data.length), 4))
            compare(clip.x, Num.f32(40 * data.start))
            mouseRelease(scene, p.x + data.dx, p.y)
            compare(clicks.count, 1)
            compare(resizes.count, 1)
            compare(args(resizes, 0), [7, data.edge, data.length, data.start])
            compare(clip.resizing, false)
            compare(clip.resizeEdge, 0)
            compare(clip.width, 160)
        }

        function test_cancel_ends_a_gesture_without_a_signal_data() {
            return [
                { tag: "move", x: 60 },
                { tag: "edge", x: 2 },
            ]
        }

        // A flickable around the clip takes the pointer over once a drag passes its threshold: the
        // clip's gesture is cancelled.
        function test_cancel_ends_a_gesture_without_a_signal(data) {
            const flick = createTemporaryObject(flickComponent, scene)
            clip = createTemporaryObject(clipComponent, flick.contentItem)
            for (const spy of [clicks, moves, resizes]) {
                spy.target = clip
                spy.clear()
            }
            const p = at(data.x, 40)
            mouseMove(scene, p.x, p.y)
            mousePress(scene, p.x, p.y)
            verify(clip.movePending || clip.resizing)
            for (let i = 1; i <= 10; ++i)
                mouseMove(scene, p.x + 8 * i, p.y + 8 * i, 10, Qt.LeftButton)
            mouseRelease(scene, p.x + 80, p.y + 80)
            compare(clip.movePending, false)
            compare(clip.resizing, false)
            compare(clip.resizeEdge, 0)
            compare(ArrangementDrag.dragging, false)
            compare(ArrangementDrag.dragClipId, -1)
            compare(moves.count, 0)
            compare(resizes.count, 0)
        }

        function test_a_move_ends_even_when_the_tool_changed_meanwhile() {
            makeClip()
            const p = at(60, 40)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + 80, p.y, -1, Qt.LeftButton)
            clip.editTool = 1
            mouseRelease(scene, p.x + 80, p.y)
            compare(moves.count, 1)
            compare(moves.signalArguments[0][2], 4)
            compare(ArrangementDrag.dragging, false)
        }

        function test_a_clip_removed_in_mid_move_leaves_no_ghost() {
            makeClip()
            const p = at(60, 40)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + 80, p.y, -1, Qt.LeftButton)
            compare(ArrangementDrag.dragging, true)
            clip.destroy()
            wait(0)
            compare(ArrangementDrag.dragging, false)
            compare(ArrangementDrag.dragClipId, -1)
            mouseRelease(scene, p.x + 80, p.y)
        }

        function test_right_press_opens_the_menu_at_the_pointer_data() {
            return [0, 1, 2, 3, 4, 5].map((tool) => ({ tag: "tool " + tool, tool: tool }))
        }

        function test_right_press_opens_the_menu_at_the_pointer(data) {
            makeClip({ editTool: data.tool })
            const p = at(30, 25)
            mouseMove(scene, p.x, p.y)
            mousePress(scene, p.x, p.y, Qt.RightButton)
            const w = clip.mapToItem(null, 30, 25)
            compare(ClipMenuState.open, true)
            compare(ClipMenuState.clipId, 7)
            compare(ClipMenuState.x, w.x)
            compare(ClipMenuState.y, w.y)
            mouseRelease(scene, p.x, p.y, Qt.RightButton)
            compare(clicks.count, 0)
            compare(splits.count + glues.count + moves.count, 0)
        }

        // The window's shortcuts hold the focus; pressing and moving clips must not take it.
        function test_a_press_leaves_the_keyboard_focus_alone() {
            makeClip()
            const keys = createTemporaryObject(focusComponent, scene)
            keys.forceActiveFocus()
            verify(keys.activeFocus)
            drag(60, 40, [[50, 0]])
            const p = at(60, 25)
            mousePress(scene, p.x, p.y, Qt.RightButton)
            mouseRelease(scene, p.x, p.y, Qt.RightButton)
            verify(keys.activeFocus)
        }

        function test_the_ghost_never_reacts() {
            makeClip({ interactive: false })
            const p = at(60, 25)
            mousePress(scene, p.x, p.y, Qt.RightButton)
            mouseRelease(scene, p.x, p.y, Qt.RightButton)
            drag(60, 25, [[50, 0]])
            compare(ClipMenuState.open, false)
            compare(clicks.count + moves.count, 0)
        }

        function test_slice_data() {
            return [
                { tag: "first pixel is beat 0", length: 4, x: 0, beats: [] },
                { tag: "inside", length: 4, x: 60, beats: [1.5] },
                { tag: "past the end of a 4 px clip", length: 0.05, x: 3, beats: [] },
                { tag: "inside a 4 px clip", length: 0.05, x: 1, beats: [0.025] },
            ]
        }

        function test_slice(data) {
            makeClip({ editTool: 1, length: data.length })
            compare(clip.sliceX, -100)
            drag(data.x, 30, [])
            compare(splits.count, data.beats.length)
            if (data.beats.length > 0)
                compare(args(splits, 0), [7, Num.f32(data.beats[0])])
            compare(clicks.count, 0)
        }

        function test_slice_marker_follows_the_pointer() {
            makeClip({ editTool: 1 })
            const p = at(33, 30)
            mouseMove(scene, p.x - 10, p.y)
            compare(clip.sliceHover, true)
            compare(clip.sliceX, -100)
            compare(findChild(clip, "sliceMarker").x, -101)
            verify(findChild(clip, "sliceMarker").visible)
            mouseMove(scene, p.x, p.y)
            compare(clip.sliceX, 33)
            compare(findChild(clip, "sliceMarker").x, 32)
        }

        function test_glue_press() {
            makeClip({ editTool: 2 })
            drag(60, 30, [[30, 0]])
            compare(glues.count, 1)
            compare(glues.signalArguments[0][0], 7)
            compare(clicks.count + moves.count, 0)
        }

        function test_other_tools_only_change_the_cursor_data() {
            return [
                { tag: "select", tool: 0, cursor: Qt.PointingHandCursor },
                { tag: "slice", tool: 1, cursor: Qt.CrossCursor },
                { tag: "glue", tool: 2, cursor: Qt.PointingHandCursor },
                { tag: "stretch", tool: 3, cursor: Qt.SizeHorCursor },
                { tag: "draw", tool: 4, cursor: Qt.BlankCursor },
                { tag: "erase", tool: 5, cursor: Qt.PointingHandCursor },
            ]
        }

        function test_other_tools_only_change_the_cursor(data) {
            makeClip({ editTool: data.tool })
            const p = at(60, 30)
            mouseMove(scene, p.x, p.y)
            compare(findChild(clip, "touchArea").cursorShape, data.cursor)
            mouseMove(scene, p.x - 57, p.y)
            compare(findChild(clip, "touchArea").cursorShape, Qt.SizeHorCursor)
            if (data.tool >= 3) {
                drag(60, 30, [[40, 0]])
                compare(clicks.count + moves.count + splits.count + glues.count, 0)
            }
        }

        function test_marquee_data() {
            // Content x = scrollX + window x − canvas x; rows start 30 px down, 64 px each.
            return [
                { tag: "down and right", dx: 100, dy: 70 },
                { tag: "up and left", dx: -100, dy: -70 },
            ]
        }

        function test_marquee(data) {
            makeClip()
            TimelineMetrics.scrollX = 200
            TimelineMetrics.scrollY = 64
            TimelineMetrics.x = 10
            TimelineMetrics.canvasY = 20
            const p = at(60, 40)
            drag(60, 40, [[data.dx / 2, data.dy / 2], [data.dx / 2, data.dy / 2]], Qt.LeftButton, Qt.ControlModifier)
            compare(clicks.count, 0)
            compare(moves.count, 0)
            compare(ArrangementDrag.marqueeActive, false)
            const w = clip.mapToItem(null, 60, 40)
            const x0 = 200 + w.x - 10, y0 = 64 + w.y - 20
            const x1 = x0 + data.dx, y1 = y0 + data.dy
            compare(marquees.count, 1)
            const expected = [Num.f32(Math.min(x0, x1) / 40), Num.f32(Math.max(x0, x1) / 40),
                              Math.max(Math.floor((Math.min(y0, y1) - 30) / 64), 0), Math.floor((Math.max(y0, y1) - 30) / 64)]
            compare(args(marquees, 0), expected)
        }

        function test_marquee_without_size_selects_nothing() {
            makeClip()
            drag(60, 40, [], Qt.LeftButton, Qt.ControlModifier)
            compare(marquees.count, 0)
            compare(clicks.count, 0)
            compare(ArrangementDrag.marqueeActive, false)
        }

        function test_double_click_data() {
            return [
                { tag: "audio name strip renames", midi: false, y: 10, renaming: true, opened: 0 },
                { tag: "audio below the strip", midi: false, y: 40, renaming: false, opened: 0 },
                { tag: "midi opens", midi: true, y: 40, renaming: false, opened: 1 },
            ]
        }

        function test_double_click(data) {
            makeClip({ isMidi: data.midi })
            const p = at(60, data.y)
            mouseDoubleClickSequence(scene, p.x, p.y)
            compare(clip.renaming, data.renaming)
            compare(opens.count, data.opened)
            if (data.renaming) {
                compare(clip.renameText, "Bass")
                compare(findChild(clip, "touchArea").enabled, false)
                wait(0)
                compare(findChild(clip, "nameLabel"), null)
                verify(findChild(clip, "renameField").visible)
            }
            compare(clip.movePending, false)
            compare(ArrangementDrag.dragClipId, -1)
        }
    }
}

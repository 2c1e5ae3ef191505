import QtQuick
import QtTest
import Zorvi
import ZorviTest

// The arrangement canvas: its geometry, following the playhead, the ruler's seek and loop drags, and
// the gestures of its own pointer area (marquee, draw, paste click, pan, wheel) and of the glue overlay.
Item {
    id: scene
    width: 1100
    height: 600

    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software

    ClipAtStandIn {
        id: answer
    }

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 1000
            viewHeight: 500
            trackNames: ["Track 1", "Track 2", "Track 3", "Track 4", "Track 5",
                         "Track 6", "Track 7", "Track 8", "Track 9", "Track 10"]
            clips: []
            playing: false
        }
    }

    SignalSpy { id: rects; signalName: "selectClipsInRect" }
    SignalSpy { id: pastes; signalName: "pasteClip" }
    SignalSpy { id: draws; signalName: "addMidiClip" }
    SignalSpy { id: wheels; signalName: "timelineWheel" }
    SignalSpy { id: glues; signalName: "glueClip" }
    SignalSpy { id: seeks; signalName: "seek" }
    SignalSpy { id: loops; signalName: "loopRegionChanged" }
    SignalSpy { id: presses; signalName: "canvasPressed" }

    TestCase {
        name: "ArrangementCanvas"
        when: windowShown

        property var canvas: null

        function init() {
            ArrangementDrag.marqueeActive = false
            canvas = createTemporaryObject(canvasComponent, scene)
            for (const spy of [rects, pastes, draws, wheels, glues, seeks, loops, presses]) {
                spy.target = canvas
                spy.clear()
            }
        }

        function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i === undefined ? spy.count - 1 : i]) }

        function drag(x0, y0, x1, y1, modifiers, releaseModifiers) {
            mousePress(canvas, x0, y0, Qt.LeftButton, modifiers || Qt.NoModifier)
            mouseMove(canvas, (x0 + x1) / 2, (y0 + y1) / 2, -1, Qt.LeftButton)
            mouseMove(canvas, x1, y1, -1, Qt.LeftButton)
            mouseRelease(canvas, x1, y1, Qt.LeftButton, releaseModifiers === undefined ? (modifiers || Qt.NoModifier) : releaseModifiers)
        }

        function test_geometry() {
            compare(canvas.pxPerBar, 160)
            compare(canvas.timelineWidth, 200 * 160, "never shorter than 200 bars")
            compare(canvas.maxScrollX, 200 * 160 + 80 - 1000)
            compare(canvas.maxScrollY, 10 * 64 + 25 - 500)
            compare(canvas.pxPerSecond, 80)
            compare(canvas.contentHeight, 665)
            canvas.zoomY = 0.25
            compare(canvas.maxScrollY, 0)
            compare(canvas.contentHeight, 500, "at least the view's height")
            canvas.barCount = 300
            compare(canvas.timelineWidth, 300 * 160)
        }

        function test_follow_jumps_once_the_playhead_passes_the_margin() {
            canvas.playheadSeconds = 10.5   // 840 px: inside
            canvas.followTick()
            compare(canvas.scrollX, 0)
            canvas.playheadSeconds = 11.5   // 920 px: past 880
            canvas.followTick()
            compare(canvas.scrollX, 920 - 880)
            canvas.playheadSeconds = 0.1    // left of the left margin
            canvas.followTick()
            compare(canvas.scrollX, 0)
        }

        function test_while_playing_the_view_follows_each_playhead_move_and_only_then() {
            canvas.playheadSeconds = 11.5   // 920 px: past 880, but stopped
            compare(canvas.scrollX, 0)
            canvas.playing = true
            compare(canvas.scrollX, 0, "the press that starts the song returns before the view jumps")
            tryCompare(canvas, "scrollX", 920 - 880, 30000, "following starts where the playhead stands")
            canvas.playheadSeconds = 12     // 960 px
            compare(canvas.scrollX, 960 - 880)
            canvas.followPlayhead = false
            canvas.playheadSeconds = 13     // 1040 px
            compare(canvas.scrollX, 960 - 880, "not while following is off")
            canvas.followPlayhead = true
            tryCompare(canvas, "scrollX", 1040 - 880, 30000)
            canvas.playing = false
            canvas.playheadSeconds = 20
            compare(canvas.scrollX, 1040 - 880, "nor while stopped")
        }

        // While the song plays the lanes' grid is painted only when other bars come into view or the view
        // moves by a fraction of a pixel: the playhead crossing it and the view following it by whole pixels
        // move what was painted. The steps are a fraction of a pixel each, as the song's pace gives them.
        function test_following_moves_the_grid_rather_than_painting_it_data() {
            return [
                {tag: "the playhead crosses the view", from: 1, frames: 40, scrolls: false},
                {tag: "the view follows the playhead", from: 11.5, frames: 40, scrolls: true},
            ]
        }
        function test_following_moves_the_grid_rather_than_painting_it(data) {
            if (!scene.software)
                skip("the grid is a picture only under the software renderer")
            const grid = findChild(canvas, "grid")
            canvas.playheadSeconds = data.from
            canvas.playing = true
            waitForRendering(canvas)
            tryVerify(() => !data.scrolls || canvas.scrollX > 0, 30000, "following starts")
            waitForRendering(canvas)
            const before = BarGridProbe.paints(grid)
            const startScroll = canvas.scrollX
            let bars = JSON.stringify(grid.shapes())
            let changes = 0
            for (let frame = 1; frame <= data.frames; ++frame) {
                canvas.playheadSeconds = data.from + frame * 0.0513
                waitForRendering(canvas)
                const now = JSON.stringify(grid.shapes())
                if (now !== bars)
                    ++changes
                bars = now
            }
            compare(canvas.scrollX !== startScroll, data.scrolls)
            verify(changes <= 2, "other bars came into view " + changes + " times")
            compare(BarGridProbe.paints(grid) - before, changes, "painted only for other bars")
            canvas.scrollX += 0.5
            waitForRendering(canvas)
            compare(BarGridProbe.paints(grid) - before, changes + 1, "painted again half a pixel over")
        }

        // The grid is drawn for the part of the lanes in view: scrolled down, it still reaches the bottom.
        function test_the_grid_reaches_the_bottom_scrolled_down() {
            waitForRendering(canvas)
            canvas.scrollY = canvas.maxScrollY
            waitForRendering(canvas)
            const image = grabImage(canvas)
            const rule = String(image.pixel(160, 60))   // bar 1's rule, under the ruler
            compare(String(image.pixel(160, 490)), rule, "the rule runs down to the bottom")
            verify(String(image.pixel(110, 490)) !== rule, "beside it the bar's shade")
        }

        function test_marquee_requests_the_rectangle_it_covers() {
            drag(100, 60, 300, 200, Qt.ControlModifier)
            compare(rects.count, 1)
            compare(args(rects), [2.5, 7.5, 0, 2])
            verify(!ArrangementDrag.marqueeActive)
            drag(300, 200, 100, 60, Qt.ControlModifier)
            compare(args(rects), [2.5, 7.5, 0, 2], "the same rectangle dragged the other way")
            canvas.scrollY = 40
            drag(100, 200, 300, 30, Qt.ControlModifier)
            compare(args(rects), [2.5, 7.5, 0, 3], "in content coordinates")
            verify(presses.count >= 3)
        }

        function test_a_ctrl_click_is_a_click_and_pastes_with_shift() {
            mousePress(canvas, 200, 100, Qt.LeftButton, Qt.ControlModifier)
            mouseRelease(canvas, 200, 100, Qt.LeftButton, Qt.ControlModifier | Qt.ShiftModifier)
            compare(rects.count, 0)
            compare(pastes.count, 1)
            compare(args(pastes), [5, 1])
            mouseClick(canvas, 200, 100)
            compare(pastes.count, 1, "no paste without Shift")
        }

        function test_draw_tool_drags_out_a_midi_clip() {
            canvas.tool = 4
            canvas.selectedClip = 9
            drag(200, 100, 80, 100)
            compare(args(draws), [2, 1, 3], "released left of the press: from the release")
            compare(canvas.selectedClip, -1)
            mouseClick(canvas, 200, 100)
            compare(args(draws), [5, 1, 0.25], "no travel: a quarter beat")
        }

        function test_a_press_clears_the_selected_clip_except_to_draw_or_marquee() {
            canvas.selectedClip = 4
            mousePress(canvas, 200, 100, Qt.LeftButton, Qt.ControlModifier)
            compare(canvas.selectedClip, 4)
            mouseRelease(canvas, 200, 100, Qt.LeftButton, Qt.ControlModifier)
            canvas.tool = 4
            mousePress(canvas, 200, 100)
            compare(canvas.selectedClip, 4)
            mouseRelease(canvas, 200, 100)
            canvas.tool = 0
            canvas.selectedClip = 4
            mouseClick(canvas, 200, 100)
            compare(canvas.selectedClip, -1)
        }

        function test_a_cancelled_drawing_starts_fresh() {
            canvas.tool = 4
            mousePress(canvas, 200, 100)
            const area = findChild(canvas, "pointerArea")
            area.canceled()
            verify(!canvas.drawing)
            canvas.tool = 0
            mouseClick(canvas, 400, 100)
            compare(draws.count, 0, "the next click is a click")
        }

        function test_middle_drag_pans_within_the_limits() {
            canvas.scrollX = 100
            canvas.scrollY = 50
            mousePress(canvas, 500, 300, Qt.MiddleButton)
            mouseMove(canvas, 450, 280, -1, Qt.MiddleButton)
            compare(canvas.scrollX, 150)
            compare(canvas.scrollY, 70)
            mouseMove(canvas, 900, 450, -1, Qt.MiddleButton)
            compare(canvas.scrollX, 0)
            compare(canvas.scrollY, 0)
            mouseMove(canvas, -2000, -2000, -1, Qt.MiddleButton)
            compare(canvas.scrollY, canvas.maxScrollY)
            mouseRelease(canvas, 0, 0, Qt.MiddleButton)
            verify(!canvas.panning)
        }

        function test_wheel_is_passed_on() {
            // One notch (120) is 10: ten notches with Control zoom e^2, not 3.3 per notch.
            mouseWheel(canvas, 300, 200, 0, 120)
            compare(args(wheels), [0, 10, 300, false, false, false, 200])
            mouseWheel(canvas, 300, 200, -240, 0)
            compare(args(wheels).slice(0, 2), [-20, 0])
            mouseWheel(canvas, 300, 200, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(args(wheels)[3], true)
            mousePress(canvas, 300, 200, Qt.MiddleButton)
            mouseWheel(canvas, 300, 200, 0, 120, Qt.MiddleButton)
            compare(args(wheels)[3], true, "a held middle button zooms")
            mouseWheel(canvas, 300, 200, 0, 120, Qt.MiddleButton, Qt.AltModifier)
            compare(args(wheels).slice(3, 6), [false, false, true])
            mouseRelease(canvas, 300, 200, Qt.MiddleButton)
        }

        function test_glue_overlay_glues_the_clip_under_the_press() {
            const asked = []
            answer.answer = (track, x, scroll, ppb) => { asked.push([track, x, scroll, ppb]); return 12 }
            canvas.clipAtHandler = answer
            canvas.scrollY = 10
            canvas.tool = 2
            mousePress(canvas, 200, 111)
            mouseRelease(canvas, 200, 111)
            compare(asked, [[(111 - 15) / 64, 200, 0, 40]])
            compare(args(glues), [12])
            canvas.clipAtHandler = null
            mouseClick(canvas, 200, 111)
            compare(glues.count, 1, "without an answer no clip is glued")
            verify(findChild(canvas, "glueOverlay").enabled)
            canvas.tool = 1
            verify(!findChild(canvas, "glueOverlay").enabled)
        }

        function test_ruler_seeks_and_moves_the_loop() {
            mouseClick(canvas, 320, 12)
            verify(seeks.count >= 1)
            compare(args(seeks)[0], 8)
            canvas.loopEnabled = true
            const region = findChild(canvas, "loopRegion")
            verify(region)
            region.rangeDragged(4, 12)
            compare([canvas.loopStart, canvas.loopEnd], [4, 12])
            compare(args(loops), [4, 12])
        }

        function test_playhead_follows_a_ruler_drag_and_stays_there_while_stopped() {
            const playhead = findChild(canvas, "playhead")
            canvas.playheadSeconds = 1
            compare(playhead.markerX, 80)
            mousePress(canvas, 400, 12)
            mouseMove(canvas, 480, 12, -1, Qt.LeftButton)
            compare(canvas.playheadX, 480)
            mouseRelease(canvas, 480, 12)
            compare(canvas.playheadX, 480, "the scrubbed place while stopped")
            canvas.playheadSeconds = 6   // 480 px: the transport caught up
            compare(canvas.playheadX, 480)
            canvas.playing = true
            canvas.playheadSeconds = 2
            compare(canvas.playheadX, 160, "playing shows the transport")
            compare(findChild(playhead, "line").x, 159)
            compare(findChild(playhead, "head").x, 154)
            canvas.playing = false
            mouseClick(canvas, 400, 12)
            canvas.playheadSeconds = 9   // the transport went elsewhere: the marker goes with it
            compare(canvas.playheadX, 720)
        }

        function test_drop_preview() {
            const preview = findChild(canvas, "dropPreview")
            verify(!preview.visible)
            canvas.dropPreviewVisible = true
            canvas.dropTrack = 3
            canvas.dropX = 100
            canvas.zoomY = 1.5
            compare([preview.x, preview.y, preview.width, preview.height], [100, 3 * 96 + 25, 160, 96])
            compare(preview.color.a, Theme.accent.a * 0.15)
        }

        function test_snapping_follows_the_header() {
            canvas.snapEnabled = false
            verify(!ArrangementDrag.snap)
            canvas.snapEnabled = true
            verify(ArrangementDrag.snap)
        }
    }
}

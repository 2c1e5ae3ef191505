import QtQuick
import QtTest
import Zorvi
import "../../../qml/clipview/ClipColors.js" as ClipColors

// The arrangement makes lanes and clip views only for the rows and beats in or near its view, and keeps
// the selected clip and its lane wherever they are; what it draws of a clip, as grabbed: the outline with
// the body's rim over it, the name strip in the clip's colour, the well and the waveform image stretched
// into it. Run under the software renderer too, which is what a machine without a graphics card draws with.
Item {
    id: scene
    width: 900
    height: 400

    ListModel { id: clipRows }

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 800              // 20 beats at zoom 1, 5 more of margin each side
            viewHeight: 300             // the ruler and four rows, 75 px more of margin each side
            trackNames: Array.from({ length: 20 }, (_, i) => "Track " + (i + 1))
            clips: clipRows
            playing: false
        }
    }

    TestCase {
        name: "ClipWindow"
        when: windowShown

        property var canvas: null
        readonly property string image: Qt.resolvedUrl("../clipview/waveform.png").toString()

        // Clips on every track at beats 0 and 8 (in view) and 40 (past the margin); ids 100 × track + beat.
        function init() {
            Theme.themeIndex = 0
            clipRows.clear()
            for (let t = 0; t < 20; ++t)
                for (const beat of [0, 8, 40])
                    clipRows.append({ name: "C" + t, image: image, start: beat, color: 0, fadeIn: 0, fadeOut: 0,
                                      gainDb: 0, id: 100 * t + beat, length: 4, track: t, isMidi: false,
                                      selected: false })
            canvas = createTemporaryObject(canvasComponent, scene)
            canvas.selectedTrack = 10       // no highlight over the rows looked at
        }

        // The clip ids each lane has made a view for, by track (none where the lane never had a clip).
        function made() {
            const repeater = findChild(canvas, "rowRepeater")
            const out = []
            for (let t = 0; t < canvas.trackCount; ++t) {
                const lane = repeater.itemAt(t)
                const clips = lane ? findChild(lane, "clipRepeater") : null
                const ids = []
                for (let i = 0; clips && i < clips.count; ++i)
                    ids.push(clips.itemAt(i).clipId)
                out.push(ids)
            }
            return out
        }
        function lanesMade() {
            const repeater = findChild(canvas, "rowRepeater")
            return [...Array(canvas.trackCount).keys()].filter(t => repeater.itemAt(t) !== null)
        }
        function lanesWithClips() { return made().map((ids, t) => ids.length ? t : -1).filter(t => t >= 0) }

        function test_only_rows_near_the_view_make_clip_views() {
            // Rows 0 … 3 are seen; 4 and 5 lie within the margin below.
            compare(lanesWithClips(), [0, 1, 2, 3, 4, 5])
            compare(lanesMade(), [0, 1, 2, 3, 4, 5], "and lanes only there")
            compare(made()[2], [200, 208], "and in them the beats near the view only")
            canvas.scrollY = 640            // rows 10 … 13 seen
            compare(lanesWithClips(), [8, 9, 10, 11, 12, 13, 14, 15])
            compare(lanesMade(), [8, 9, 10, 11, 12, 13, 14, 15])
            canvas.zoomY = 0.5              // 32 px rows: the same view holds twice as many
            verify(lanesWithClips().length > 8)
        }

        function test_the_selected_clip_is_kept_far_from_the_view() {
            canvas.selectedClip = 1908      // row 19, beat 8
            compare(made()[19], [1908])
            compare(lanesMade(), [0, 1, 2, 3, 4, 5, 19], "its lane made too")
            const kept = findChild(findChild(canvas, "rowRepeater").itemAt(19), "clipRepeater").itemAt(0)
            verify(!kept.visible, "kept, not drawn")
            canvas.scrollY = canvas.maxScrollY
            tryCompare(kept, "visible", true, 30000)
            compare(made()[19], [1900, 1908])
        }

        // The lane kept far from the view is the selected clip's as the clip model changes, or the
        // dragged clip's while a drag holds it.
        function test_the_kept_lane_follows_the_clip_data() {
            const near = [0, 1, 2, 3, 4, 5]
            return [
                { tag: "moved to another track", change: () => clipRows.setProperty(58, "track", 17), lanes: near.concat([17]) },
                { tag: "rows added before it", change: () => clipRows.insert(0, { name: "N", image: "", start: 80, color: 0,
                      fadeIn: 0, fadeOut: 0, gainDb: 0, id: 5000, length: 4, track: 0, isMidi: false, selected: false }),
                  lanes: near.concat([19]) },
                { tag: "removed", change: () => clipRows.remove(58), lanes: near },
                { tag: "no longer selected", change: () => canvas.selectedClip = -1, lanes: near },
                { tag: "dragged from far away", change: () => {
                      canvas.selectedClip = -1
                      ArrangementDrag.originTrack = 12
                      ArrangementDrag.dragging = true
                  }, lanes: near.concat([12]) },
            ]
        }
        function test_the_kept_lane_follows_the_clip(data) {
            canvas.selectedClip = 1908      // row 58 of the model, track 19
            compare(lanesMade(), [0, 1, 2, 3, 4, 5, 19])
            data.change()
            const lanes = lanesMade()
            ArrangementDrag.dragging = false
            compare(lanes, data.lanes)
        }

        function expectPixel(grab, x, y, want, what) {
            const got = grab.pixel(x, y)
            const close = Math.abs(got.r - want.r) < 0.02 && Math.abs(got.g - want.g) < 0.02
                          && Math.abs(got.b - want.b) < 0.02
            verify(close, what + " at " + x + "," + y + ": " + got + ", want " + want)
        }
        // `top` at alpha `a` over the opaque `under`.
        function over(top, a, under) {
            return Qt.rgba(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1)
        }

        function test_a_clip_as_drawn_data() {
            return [
                { tag: "at rest", selected: -1, outline: () => ClipColors.darker(Qt.color("#00C853"), 0.18), width: 1 },
                { tag: "selected", selected: 8, outline: () => Qt.color("#FFFFFF"), width: 2 },
            ]
        }
        function test_a_clip_as_drawn(data) {
            canvas.selectedClip = data.selected
            const clip = findChild(findChild(canvas, "rowRepeater").itemAt(0), "clipRepeater").itemAt(1)
            compare(clip.clipId, 8)
            tryVerify(() => findChild(clip, "waveform").status === Image.Ready, 30000)
            waitForRendering(canvas)
            const grab = grabImage(canvas)
            const left = 8 * 40, top = 25, fill = Qt.color("#00C853")
            const rim = Qt.color("#DC143C")
            // The outline, under the body's crimson rim (alpha 0.22), all round the clip.
            for (let i = 0; i < data.width; ++i) {
                expectPixel(grab, left + i, top + 30, over(rim, 0.22, data.outline()), "left outline")
                expectPixel(grab, left + 159 - i, top + 30, over(rim, 0.22, data.outline()), "right outline")
            }
            // The name strip in the clip's colour, above its label.
            expectPixel(grab, left + 80, top + data.width + 1, fill, "name strip")
            expectPixel(grab, left + 155, top + data.width + 1, fill, "name strip's right end")
            // The waveform stretched over the well: below its middle (clear of the selected clip's gain
            // line) the image's ink, at its top the image is clear, so the well's own tint shows there.
            const wellTop = top + 18
            expectPixel(grab, left + 86, wellTop + 27, Qt.color("#0A0A0A"), "waveform ink")
            const below = grab.pixel(left + 80, wellTop + 3)
            verify(below.r > 0.1 || below.g > 0.1, "clear image over the well: " + below)
        }
    }
}

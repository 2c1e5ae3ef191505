import QtQuick
import QtTest
import Zorvi

// The fade and gain handles: what a drag previews and reports, its limits and snapping, which
// buttons end it, and the gain label.
Item {
    id: scene
    width: 1000
    height: 400

    Component {
        id: clipComponent
        ClipView {
            x: 0
            y: 150
            clipId: 9
            isMidi: false
            start: 1
            length: 4            // 160 px at 40 px a beat
            current: true
        }
    }

    SignalSpy { id: fades; signalName: "fadesChanged" }
    SignalSpy { id: gains; signalName: "gainChanged" }

    TestCase {
        name: "ClipHandles"
        when: windowShown

        property var clip: null

        function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i]) }

        function makeClip(properties) {
            clip = createTemporaryObject(clipComponent, scene, properties || {})
            fades.target = clip
            gains.target = clip
            fades.clear()
            gains.clear()
            hover()
            return clip
        }

        function hover() {
            const p = clip.mapToItem(scene, 80, 50)
            mouseMove(scene, p.x - 1, p.y)
            mouseMove(scene, p.x, p.y)
        }

        function edges() { return findChild(clip, "edgeOverlays") }
        function handles() { return findChild(clip, "handleOverlays") }

        // The centre of a handle in scene coordinates.
        function centre(name) {
            const h = findChild(clip, name)
            verify(h, name)
            return h.mapToItem(scene, 5, 5)
        }

        function dragHandle(name, dx, dy) {
            const c = centre(name)
            mousePress(scene, c.x, c.y)
            mouseMove(scene, c.x + dx / 2, c.y + dy / 2, -1, Qt.LeftButton)
            mouseMove(scene, c.x + dx, c.y + dy, -1, Qt.LeftButton)
            mouseRelease(scene, c.x + dx, c.y + dy)
        }

        function init() {
            ArrangementDrag.snap = true
        }

        function test_fade_drag_data() {
            // 40 px a beat; a fade is held within 0 … half the clip (2 beats).
            return [
                { tag: "fade-in under half a beat", handle: "fadeInHandle", fadeIn: 0, fadeOut: 0.5, dx: 19, snap: true, result: [0, 0.5] },
                { tag: "fade-in half a beat rounds away", handle: "fadeInHandle", fadeIn: 0, fadeOut: 0.5, dx: 20, snap: true, result: [1, 0.5] },
                { tag: "fade-in snaps the travel, not the fade", handle: "fadeInHandle", fadeIn: 0.3, fadeOut: 0, dx: 40, snap: true, result: [1.3, 0] },
                { tag: "fade-in stops at half the clip", handle: "fadeInHandle", fadeIn: 0, fadeOut: 0, dx: 400, snap: true, result: [2, 0] },
                { tag: "fade-in stops at 0", handle: "fadeInHandle", fadeIn: 1, fadeOut: 0, dx: -100, snap: true, result: [0, 0] },
                { tag: "fade-in unsnapped", handle: "fadeInHandle", fadeIn: 0, fadeOut: 0, dx: 30, snap: false, result: [0.75, 0] },
                { tag: "fade-out lengthens to the left", handle: "fadeOutHandle", fadeIn: 0.5, fadeOut: 0, dx: -40, snap: true, result: [0.5, 1] },
                { tag: "fade-out stops at half the clip", handle: "fadeOutHandle", fadeIn: 2, fadeOut: 0, dx: -400, snap: true, result: [2, 2] },
                { tag: "fade-out shortens to the right", handle: "fadeOutHandle", fadeIn: 0, fadeOut: 1.5, dx: 30, snap: false, result: [0, 0.75] },
            ]
        }

        function test_fade_drag(data) {
            makeClip({ fadeIn: data.fadeIn, fadeOut: data.fadeOut })
            ArrangementDrag.snap = data.snap
            const c = centre(data.handle)
            mousePress(scene, c.x, c.y)
            compare(edges().fadeDragging, true)
            compare(edges().dragEdge, data.handle === "fadeInHandle" ? -1 : 1)
            mouseMove(scene, c.x + data.dx, c.y, -1, Qt.LeftButton)
            // The dragged side previews, the other keeps its committed fade.
            compare(edges().shownFadeIn, Num.f32(data.result[0]))
            compare(edges().shownFadeOut, Num.f32(data.result[1]))
            compare(findChild(clip, data.handle).opacity, 1)
            mouseRelease(scene, c.x + data.dx, c.y)
            compare(fades.count, 1)
            compare(args(fades, 0), [9, Num.f32(data.result[0]), Num.f32(data.result[1])])
            compare(edges().fadeDragging, false)
            compare(edges().dragEdge, 0)
            // Until the row brings the new fades, the committed ones show again.
            compare(edges().shownFadeIn, Num.f32(data.fadeIn))
        }

        function test_a_release_away_from_the_handle_ends_the_drag() {
            makeClip()
            const c = centre("fadeInHandle")
            mousePress(scene, c.x, c.y)
            mouseMove(scene, c.x + 40, c.y + 200, -1, Qt.LeftButton)
            verify(findChild(clip, "fadeInHandle"))
            verify(findChild(clip, "fadeOutHandle"))
            mouseRelease(scene, c.x + 40, c.y + 200)
            compare(fades.count, 1)
            compare(args(fades, 0), [9, 1, 0])
        }

        function test_right_button_ends_a_left_drag() {
            makeClip()
            const c = centre("fadeOutHandle")
            mousePress(scene, c.x, c.y, Qt.RightButton)
            compare(edges().fadeDragging, false)
            mouseRelease(scene, c.x, c.y, Qt.RightButton)
            compare(fades.count, 0)

            mousePress(scene, c.x, c.y)
            mouseMove(scene, c.x - 40, c.y, -1, Qt.LeftButton)
            mousePress(scene, c.x - 40, c.y, Qt.RightButton)
            mouseRelease(scene, c.x - 40, c.y, Qt.RightButton)
            compare(fades.count, 1)
            compare(args(fades, 0), [9, 0, 1])
            mouseRelease(scene, c.x - 40, c.y)
            compare(fades.count, 1)
        }

        function test_gain_drag_data() {
            // 1.5 px up adds 1 dB, within −24 … +12.
            return [
                { tag: "18 px up reaches +12", gain: 0, dy: -18, snap: true, result: 12 },
                { tag: "further up stays at +12", gain: 0, dy: -30, snap: true, result: 12 },
                { tag: "36 px down reaches -24", gain: 0, dy: 36, snap: true, result: -24 },
                { tag: "further down stays at -24", gain: 0, dy: 60, snap: true, result: -24 },
                { tag: "under 0.75 px changes nothing", gain: 0, dy: 0, snap: true, result: 0 },
                { tag: "1 px up snaps to 1 dB", gain: 0, dy: -1, snap: true, result: 1 },
                { tag: "unsnapped", gain: 0, dy: -3, snap: false, result: 2 },
                { tag: "from the clip's own gain", gain: -3.5, dy: -3, snap: true, result: -1.5 },
            ]
        }

        function test_gain_drag(data) {
            makeClip({ gainDb: data.gain })
            ArrangementDrag.snap = data.snap
            compare(handles().shownGain, Num.f32(data.gain))
            const c = centre("gainHandle")
            mousePress(scene, c.x, c.y)
            compare(handles().gainDragging, true)
            verify(findChild(clip, "gainLabel"))
            mouseMove(scene, c.x, c.y + data.dy, -1, Qt.LeftButton)
            compare(handles().gainPreview, Num.f32(data.result))
            mouseRelease(scene, c.x, c.y + data.dy)
            compare(gains.count, 1)
            compare(args(gains, 0), [9, Num.f32(data.result)])
            compare(handles().gainDragging, false)
            wait(0)
            compare(findChild(clip, "gainLabel"), null)
        }

        function test_gain_label_data() {
            return [
                { tag: "whole", gain: 6, text: "6 dB" },
                { tag: "one decimal", gain: -3.5, text: "-3.5 dB" },
                { tag: "rounded to a tenth", gain: -2.46, text: "-2.5 dB" },
                { tag: "zero", gain: 0, text: "0 dB" },
            ]
        }

        function test_gain_label(data) {
            makeClip({ gainDb: data.gain })
            const c = centre("gainHandle")
            mousePress(scene, c.x, c.y)
            const label = findChild(clip, "gainLabel")
            compare(label.text, data.text.replace(".", Qt.locale().decimalPoint))
            compare(label.color, Qt.color("#FFFFFF"))
            compare(label.x, 14)
            compare(label.y, -1)
            mouseRelease(scene, c.x, c.y)
        }

        function test_cancelled_drags_report_nothing() {
            // A flickable around the clip takes over a drag past its threshold.
            const flick = createTemporaryObject(flickComponent, scene)
            clip = createTemporaryObject(clipComponent, flick.contentItem)
            fades.target = clip
            gains.target = clip
            fades.clear()
            gains.clear()
            for (const name of ["fadeInHandle", "gainHandle"]) {
                hover()
                const c = centre(name)
                mousePress(scene, c.x, c.y)
                for (let i = 1; i <= 10; ++i)
                    mouseMove(scene, c.x + 8 * i, c.y + 8 * i, 10, Qt.LeftButton)
                mouseRelease(scene, c.x + 80, c.y + 80)
                compare(edges().fadeDragging, false, name)
                compare(handles().gainDragging, false, name)
            }
            compare(fades.count, 0)
            compare(gains.count, 0)
        }
    }

    Component {
        id: flickComponent
        Flickable { width: 1000; height: 400; contentWidth: 3000; contentHeight: 3000; maximumFlickVelocity: 0 }
    }
}

import QtQuick
import QtTest
import Zorvi
import Zorvi.arrangement

// The clip view's body: size, colours, outline, dimming and its waveform image; and the
// waveform requests it raises (on creation, when its width or the row's fades or gain change,
// once per event-loop turn, and never while a drag runs, for MIDI clips or for the ghost).
Item {
    id: scene
    width: 1200
    height: 400

    Component {
        id: clipComponent
        ClipView {
            y: 100
            clipId: 3
            isMidi: false
            start: 1
            length: 4
        }
    }

    SignalSpy { id: requests; target: TimelineMetrics; signalName: "requestWaveform" }

    Component {
        id: bareRequestComponent
        ClipWaveformRequest { clipId: 21; width: 80; height: 40 }
    }

    TestCase {
        name: "ClipView"
        when: windowShown

        function args(i) { return Array.prototype.slice.call(requests.signalArguments[i]) }

        // A clip view whose creation request has gone out.
        function makeClip(properties) {
            const clip = createTemporaryObject(clipComponent, scene, properties || {})
            wait(0)
            requests.clear()
            return clip
        }

        function hover(clip, x, y) {
            const p = clip.mapToItem(scene, x, y)
            mouseMove(scene, p.x - 1, p.y)
            mouseMove(scene, p.x, p.y)
        }

        function init() {
            Theme.themeIndex = 0
            ArrangementDrag.resetDrag()
            // The pointer rests away from every clip, so no new clip starts hovered.
            mouseMove(scene, scene.width - 5, scene.height - 5)
            requests.clear()
        }

        function test_size_data() {
            return [
                { tag: "4 beats", ppb: 40, length: 4, start: 1, width: 160, x: 40 },
                { tag: "zoomed in", ppb: 80, length: 0.5, start: 2.5, width: 40, x: 200 },
                { tag: "a 2 px clip is drawn 4 px wide", ppb: 40, length: 0.05, start: 0, width: 4, x: 0 },
            ]
        }

        function test_size(data) {
            const clip = makeClip({ pixelsPerBeat: data.ppb, length: data.length, start: data.start, rowHeight: 80 })
            compare(clip.width, data.width)
            compare(clip.x, data.x)
            compare(clip.height, 80)
            compare(clip.bodyHeight, 80 - 18 - 1)
        }

        function test_fill_colour_data() {
            return [
                { tag: "default MIDI follows the theme", index: 0, midi: true, theme: 3, colour: "#8FC14F" },
                { tag: "default audio is fixed", index: 0, midi: false, theme: 3, colour: "#00C853" },
                { tag: "palette entry", index: 2, midi: false, theme: 0, colour: "#E0A94F" },
                { tag: "21 wraps to entry 1", index: 21, midi: true, theme: 0, colour: "#4F8AE0" },
                { tag: "negative counts back", index: -1, midi: false, theme: 0, colour: "#7A93A8" },
            ]
        }

        function test_fill_colour(data) {
            Theme.themeIndex = data.theme
            const clip = makeClip({ colorIndex: data.index, isMidi: data.midi })
            compare(clip.fillColor, Qt.color(data.colour))
            compare(findChild(clip, "headerStrip").color, Qt.color(data.colour))
        }

        function test_outline_data() {
            // Colour 1 is palette entry 1, #4F8AE0.
            return [
                { tag: "current", props: { current: true }, hover: false, width: 2, colour: "#FFFFFF" },
                { tag: "selected", props: { selected: true }, hover: false, width: 2, colour: "#FFFFFF" },
                { tag: "hovered", props: {}, hover: true, width: 1, colour: "#4F8AE0" },
                { tag: "idle", props: {}, hover: false, width: 1, darker: 0.18 },
                { tag: "being moved", props: { beingDragged: true, current: true }, hover: false, width: 2, alpha: 0.28 },
            ]
        }

        function test_outline(data) {
            const clip = makeClip(Object.assign({ colorIndex: 1 }, data.props))
            if (data.hover)
                hover(clip, 60, 40)
            compare(clip.hovered, data.hover)
            compare(clip.border.width, data.width)
            const c = clip.border.color
            if (data.colour) {
                compare(c, Qt.color(data.colour))
            } else if (data.darker) {
                const base = Qt.color("#4F8AE0")
                fuzzyCompare(c.hsvValue, base.hsvValue / 1.18, 0.005)
                fuzzyCompare(c.hsvHue, base.hsvHue, 0.005)
            } else {
                fuzzyCompare(c.a, data.alpha, 0.005)
            }
        }

        function test_a_moved_clip_is_dimmed() {
            const clip = makeClip({ waveform: Qt.resolvedUrl("waveform.png") })
            compare(clip.hasWaveform, true)
            const image = findChild(clip, "waveform")
            compare([image.width, image.height], [158, 45])
            compare(findChild(clip, "separator").opacity, 0.55)
            clip.beingDragged = true
            compare(findChild(clip, "waveformArea").opacity, 0.22)
            compare(image.parent.opacity, 0.22)
            fuzzyCompare(findChild(clip, "separator").opacity, 0.55 * 0.22, 1e-9)
            fuzzyCompare(findChild(clip, "cornerMarker").opacity, 0.45 * 0.22, 1e-9)
            compare(findChild(clip, "headerStrip").opacity, 0.22)
        }

        function test_has_waveform_data() {
            return [
                { tag: "audio with an image", midi: false, image: "waveform.png", shown: true },
                { tag: "audio without", midi: false, image: "", shown: false },
                { tag: "MIDI never", midi: true, image: "waveform.png", shown: false },
            ]
        }

        function test_has_waveform(data) {
            const clip = makeClip({ isMidi: data.midi, waveform: data.image ? Qt.resolvedUrl(data.image) : "" })
            compare(clip.hasWaveform, data.shown)
            compare(findChild(clip, "waveform").visible, data.shown)
        }

        function test_request_on_creation() {
            createTemporaryObject(clipComponent, scene, { clipId: 11, gainDb: 6, fadeIn: 1, fadeOut: 0.5, current: true })
            createTemporaryObject(clipComponent, scene, { clipId: 12 })
            compare(requests.count, 0)
            tryCompare(requests, "count", 2, 30000)
            const a = args(0)
            compare(a.slice(0, 5), [11, 156, 0, 0, 64 - 18 - 2])
            fuzzyCompare(a[5], Math.pow(10, 6 / 20), 1e-6)
            compare(a.slice(6), [40, 20])
            compare(args(1)[0], 12)
        }

        // A want made before the request knows where to raise it is kept, and goes once it is told.
        function test_a_want_waits_for_its_metrics() {
            const request = createTemporaryObject(bareRequestComponent, scene)
            request.want()
            wait(0)
            compare([requests.count, request.wanted], [0, true], "nowhere to raise it: still wanted")
            request.metrics = TimelineMetrics
            tryCompare(requests, "count", 1, 30000)
            compare(args(0).slice(0, 2), [21, 80])
            compare(request.wanted, false)
        }

        function test_requests_of_one_turn_go_as_one() {
            const clip = makeClip()
            clip.pixelsPerBeat = 50
            clip.pixelsPerBeat = 60
            clip.fadeIn = 1
            tryCompare(requests, "count", 1, 30000)
            wait(20)
            compare(requests.count, 1)
            compare(args(0).slice(0, 2), [3, 240 - 4])
            compare(args(0)[6], 60)
        }

        function test_the_rows_gain_and_fades_are_asked_again() {
            const clip = makeClip()
            clip.gainDb = -6
            tryCompare(requests, "count", 1, 30000)
            fuzzyCompare(args(0)[5], Math.pow(10, -6 / 20), 1e-6)
            clip.fadeOut = 2
            tryCompare(requests, "count", 2, 30000)
            compare(args(1)[7], 80)
        }

        function test_no_request_during_an_edge_drag() {
            const clip = makeClip()
            hover(clip, 158, 40)
            const p = clip.mapToItem(scene, 158, 40)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + 40, p.y, -1, Qt.LeftButton)
            mouseMove(scene, p.x + 80, p.y, -1, Qt.LeftButton)
            wait(20)
            compare(requests.count, 0)
            mouseRelease(scene, p.x + 80, p.y)
            // The clip is back at its row's length until the row changes: one request for it.
            tryCompare(requests, "count", 1, 30000)
            compare(args(0)[1], 156)
            clip.length = 6
            tryCompare(requests, "count", 2, 30000)
            compare(args(1)[1], 236)
        }

        function test_a_blocked_request_goes_when_it_can_data() {
            return [
                { tag: "another clip moving", block: () => ArrangementDrag.dragging = true, unblock: () => ArrangementDrag.dragging = false },
                { tag: "hidden", block: (c) => c.visible = false, unblock: (c) => c.visible = true },
                { tag: "this clip's ghost moving", block: (c) => c.beingDragged = true, unblock: (c) => c.beingDragged = false },
            ]
        }

        function test_a_blocked_request_goes_when_it_can(data) {
            const clip = makeClip()
            data.block(clip)
            clip.pixelsPerBeat = 80
            wait(20)
            compare(requests.count, 0)
            data.unblock(clip)
            tryCompare(requests, "count", 1, 30000)
            compare(args(0)[1], 316)
            wait(20)
            compare(requests.count, 1)
        }

        function test_a_view_created_while_blocked_asks_later() {
            ArrangementDrag.dragging = true
            createTemporaryObject(clipComponent, scene, { clipId: 21 })
            wait(20)
            compare(requests.count, 0)
            ArrangementDrag.dragging = false
            tryCompare(requests, "count", 1, 30000)
            compare(args(0)[0], 21)
        }

        function test_never_for_midi_clips_or_the_ghost_data() {
            return [
                { tag: "MIDI", props: { isMidi: true } },
                { tag: "ghost", props: { interactive: false } },
                { tag: "4 px", props: { length: 0.1 } },
            ]
        }

        function test_never_for_midi_clips_or_the_ghost(data) {
            const clip = createTemporaryObject(clipComponent, scene, data.props)
            wait(20)
            clip.pixelsPerBeat = 20
            wait(20)
            compare(requests.count, 0)
        }
    }
}

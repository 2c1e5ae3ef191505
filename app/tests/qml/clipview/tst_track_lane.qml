import QtQuick
import QtTest
import Zorvi

// The track lane: which instances show (track and visible range), the row's fields reaching the
// clip view, the highlight and bottom line, the model following its rows, and every clip signal
// passed on unchanged, the gain edit included.
Item {
    id: scene
    width: 1200
    height: 400

    ListModel { id: rows }

    TrackLane {
        id: lane
        y: 100
        width: 1200
        clips: rows
        trackIndex: 1
        trackCount: 4
    }

    SignalSpy { id: laneSpy; target: lane }

    TestCase {
        name: "TrackLane"
        when: windowShown

        function row(fields) {
            return Object.assign({ id: 1, name: "Clip", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0,
                                   gainDb: 0, length: 4, track: 1, isMidi: false, selected: false }, fields)
        }

        function instance(i) { return findChild(lane, "clipRepeater").itemAt(i) }

        function init() {
            rows.clear()
            Theme.themeIndex = 0
            lane.viewLeft = 0
            lane.viewWidth = 800
            lane.pixelsPerBeat = 40
            lane.highlighted = false
            lane.currentClip = -1
            lane.editTool = 0
            lane.inSight = true
            ArrangementDrag.resetDrag()
            laneSpy.clear()
        }

        function test_visibility_data() {
            // Made within L − W/4 … L + W + W/4 (200 … 1000 px at view-left 400), drawn only within the
            // view itself (L … L + W) unless it is the current clip.
            return [
                { tag: "another track", left: 0, start: 2, length: 4, track: 0, shown: false, current: false },
                { tag: "starting at beat 25 is past the range", left: 0, start: 25, length: 4, track: 1, shown: false, current: false },
                { tag: "starting at beat 24.9 is in the margin", left: 0, start: 24.9, length: 4, track: 1, shown: false, current: true },
                { tag: "starting at beat 19.9 is in sight", left: 0, start: 19.9, length: 4, track: 1, shown: true, current: true },
                { tag: "ending at beat 5 is before it", left: 400, start: 1, length: 4, track: 1, shown: false, current: false },
                { tag: "ending at beat 5.1 is in the margin", left: 400, start: 1, length: 4.1, track: 1, shown: false, current: true },
                { tag: "ending at beat 10.1 is in sight", left: 400, start: 1, length: 9.1, track: 1, shown: true, current: true },
            ]
        }

        function test_visibility(data) {
            lane.viewLeft = data.left
            rows.append(row({ start: data.start, length: data.length, track: data.track }))
            compare(instance(0).visible, data.shown)
            lane.currentClip = 1
            compare(instance(0).visible, data.current, "as the current clip")
            lane.inSight = false
            compare(instance(0).visible, data.current, "the current clip in a lane out of sight")
            lane.currentClip = -1
            compare(instance(0).visible, false, "any other clip there")
            lane.inSight = true
        }

        function test_the_row_reaches_the_clip_view() {
            rows.append(row({ id: 8, name: "Vocal", image: Qt.resolvedUrl("waveform.png").toString(), start: 2,
                              color: 5, fadeIn: 1, fadeOut: 0.5, gainDb: -6, length: 3, isMidi: false, selected: true }))
            lane.currentClip = 8
            lane.rowHeight = 80
            const v = instance(0)
            compare([v.clipId, v.clipName, v.start, v.colorIndex, v.fadeIn, v.fadeOut, v.gainDb, v.length, v.isMidi, v.selected],
                    [8, "Vocal", 2, 5, 1, 0.5, -6, 3, false, true])
            compare([v.x, v.y, v.width, v.height], [80, 0, 120, 80])
            compare(v.current, true)
            compare(v.hasWaveform, true)
            compare(v.rowsTop, 30)
            compare([v.trackIndex, v.trackCount], [1, 4])
            // The handle shows the clip's own gain.
            compare(findChild(v, "handleOverlays").shownGain, -6)
            compare(v.beingDragged, false)
            ArrangementDrag.dragClipId = 8
            ArrangementDrag.dragging = true
            compare(v.beingDragged, true)
            ArrangementDrag.resetDrag()
        }

        function test_the_instances_follow_the_rows() {
            rows.append(row({ id: 1, start: 0 }))
            rows.append(row({ id: 2, start: 5 }))
            const first = instance(0)
            rows.setProperty(0, "start", 3)
            compare(instance(0), first)
            compare(first.x, 120)
            rows.remove(0)
            compare(findChild(lane, "clipRepeater").count, 1)
            compare(instance(0).clipId, 2)
            rows.append(row({ id: 3, track: 2 }))
            compare(instance(1).visible, false)
            rows.setProperty(1, "track", 1)
            compare(instance(1).visible, true)
        }

        function test_highlight_and_line_data() {
            return [
                { tag: "plain", theme: 0, highlighted: false, line: "#3D3D3D" },
                { tag: "highlighted", theme: 0, highlighted: true, line: "#3D3D3D" },
                { tag: "paper", theme: 6, highlighted: true, line: "#B8B8B8" },
            ]
        }

        function test_highlight_and_line(data) {
            Theme.themeIndex = data.theme
            lane.highlighted = data.highlighted
            const highlight = findChild(lane, "highlight")
            if (data.highlighted) {
                const c = highlight.color
                const base = Theme.border
                compare([c.r, c.g, c.b], [base.r, base.g, base.b])
                fuzzyCompare(c.a, 0.18, 0.005)
            } else {
                compare(highlight.color.a, 0)
            }
            const line = findChild(lane, "bottomLine")
            compare(line.color, Qt.color(data.line))
            compare([line.y, line.width, line.height], [63, 1200, 1])
        }

        function test_clips_stay_clickable_under_the_highlight() {
            lane.highlighted = true
            rows.append(row({ id: 6, start: 1 }))
            laneSpy.signalName = "clicked"
            const p = instance(0).mapToItem(scene, 60, 40)
            mouseClick(scene, p.x, p.y)
            compare(laneSpy.count, 1)
            compare(laneSpy.signalArguments[0][0], 6)
        }

        function test_signals_pass_on_unchanged_data() {
            return [
                { tag: "clicked", name: "clicked", args: [6] },
                { tag: "glue", name: "glueRequested", args: [6] },
                { tag: "fades", name: "fadesChanged", args: [6, 1.5, 0.25] },
                { tag: "gain", name: "gainChanged", args: [6, -4] },
                { tag: "moved", name: "moved", args: [6, 3, 8] },
                { tag: "rename", name: "renameCommitted", args: [6, "Chorus"] },
                { tag: "resized", name: "resized", args: [6, -1, 2.5, 1.5] },
                { tag: "marquee", name: "marqueeSelected", args: [1, 4.5, 0, 2] },
                { tag: "open", name: "openRequested", args: [6] },
                { tag: "split", name: "splitRequested", args: [6, 0.75] },
            ]
        }

        function test_signals_pass_on_unchanged(data) {
            rows.append(row({ id: 6 }))
            laneSpy.signalName = data.name
            laneSpy.clear()
            const v = instance(0)
            v[data.name](...data.args)
            compare(laneSpy.count, 1)
            compare(Array.prototype.slice.call(laneSpy.signalArguments[0]), data.args)
        }

        function test_a_gain_drag_reaches_the_lane() {
            rows.append(row({ id: 6, gainDb: -2, length: 4 }))
            laneSpy.signalName = "gainChanged"
            const v = instance(0)
            let p = v.mapToItem(scene, 30, 50)
            mouseMove(scene, p.x, p.y)
            mouseMove(scene, p.x + 1, p.y)
            const handle = findChild(v, "gainHandle")
            p = handle.mapToItem(scene, 5, 5)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x, p.y - 6, -1, Qt.LeftButton)
            mouseRelease(scene, p.x, p.y - 6)
            compare(laneSpy.count, 1)
            compare(Array.prototype.slice.call(laneSpy.signalArguments[0]), [6, 2])
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// Where the overlays sit at a few zooms and when they show: fade tints, curves and handles, the
// gain line and handle, the grips, the press and resize bars; and the rename field's keys.
Item {
    id: scene
    width: 1400
    height: 400

    Component {
        id: clipComponent
        ClipView {
            y: 100
            clipId: 4
            clipName: "Vocal Verse"
            isMidi: false
            start: 0
            length: 4
        }
    }

    SignalSpy { id: renames; signalName: "renameCommitted" }

    TestCase {
        name: "ClipOverlays"
        when: windowShown

        property var clip: null

        function makeClip(properties) {
            clip = createTemporaryObject(clipComponent, scene, properties || {})
            renames.target = clip
            renames.clear()
            return clip
        }

        function hover(x, y) {
            const p = clip.mapToItem(scene, x, y)
            mouseMove(scene, p.x - 1, p.y)
            mouseMove(scene, p.x, p.y)
        }

        function child(name) { return findChild(clip, name) }
        // Made and drawn: an item shows only while every item above it does.
        function shown(name) { const item = child(name); return item !== null && item.visible }

        function init() {
            Theme.themeIndex = 0
            // The pointer rests away from every clip, so no new clip starts hovered.
            mouseMove(scene, scene.width - 5, scene.height - 5)
        }

        function test_fade_geometry_data() {
            // Row height 64 and outline 2 (current): the fade area is 18 … 62, the inner width
            // 40 × zoom × 4 − 4.
            return [
                { tag: "20 px a beat", ppb: 20, fadeIn: 1, fadeOut: 0.5 },
                { tag: "40 px a beat", ppb: 40, fadeIn: 1.5, fadeOut: 2 },
                { tag: "80 px a beat", ppb: 80, fadeIn: 0.25, fadeOut: 1 },
            ]
        }

        function test_fade_geometry(data) {
            makeClip({ pixelsPerBeat: data.ppb, fadeIn: data.fadeIn, fadeOut: data.fadeOut, current: true })
            hover(data.ppb * 2, 40)
            const inner = data.ppb * 4 - 4
            const inWidth = data.ppb * data.fadeIn
            const outWidth = data.ppb * data.fadeOut
            const tintIn = child("fadeInTint")
            compare([tintIn.x, tintIn.y, tintIn.width, tintIn.height], [2, 18, inWidth, 44])
            const tintOut = child("fadeOutTint")
            compare([tintOut.x, tintOut.y, tintOut.width, tintOut.height], [2 + inner - outWidth, 18, outWidth, 44])
            compare(tintOut.x + tintOut.width, clip.width - 2)
            const curveIn = child("fadeInCurve")
            compare([curveIn.x, curveIn.width, curveIn.opacity], [2, inWidth, 0.55])
            const curveOut = child("fadeOutCurve")
            compare([curveOut.x, curveOut.width], [tintOut.x, outWidth])
            compare([child("fadeInHandle").x, child("fadeInHandle").y], [2 + inWidth - 5, 18])
            compare([child("fadeOutHandle").x, child("fadeOutHandle").y], [2 + inner - outWidth - 5, 18])
            compare(child("gainHandle").x, clip.width / 2 - 5)
        }

        function test_small_and_wide_fades_data() {
            return [
                { tag: "a fade under a pixel shows nothing", fadeIn: 0.02, fadeOut: 0, tints: [false, false], inWidth: 0.8 },
                { tag: "a fade wider than the clip is held to its inner width", fadeIn: 9, fadeOut: 9, tints: [true, true], inWidth: 158 },
            ]
        }

        function test_small_and_wide_fades(data) {
            makeClip({ fadeIn: data.fadeIn, fadeOut: data.fadeOut, selected: false })
            hover(80, 40)
            fuzzyCompare(child("edgeOverlays").fadeInWidth, data.inWidth, 1e-5)
            compare(child("fadeInTint") !== null, data.tints[0])
            compare(child("fadeInCurve") !== null, data.tints[0])
            compare(child("fadeOutTint") !== null, data.tints[1])
            if (data.tints[1])
                compare(child("fadeOutTint").x, 1)
        }

        function test_fade_handles_at_zero_sit_on_the_inner_edges() {
            makeClip()
            hover(80, 40)
            compare(child("fadeInHandle").x, 1 - 5)
            compare(child("fadeOutHandle").x, 1 + 158 - 5)
        }

        function test_which_overlays_show_data() {
            return [
                { tag: "idle audio clip", props: {}, hover: false, fades: false, handles: false, gainLine: false, gainHandle: false },
                { tag: "hovered", props: {}, hover: true, fades: true, handles: true, gainLine: true, gainHandle: true },
                { tag: "selected, not hovered", props: { selected: true }, hover: false, fades: true, handles: false, gainLine: true, gainHandle: false },
                { tag: "current, not hovered", props: { current: true }, hover: false, fades: true, handles: false, gainLine: true, gainHandle: false },
                { tag: "MIDI", props: { isMidi: true, current: true }, hover: true, fades: false, handles: false, gainLine: false, gainHandle: false },
                { tag: "slice tool", props: { editTool: 1, current: true }, hover: true, fades: false, handles: false, gainLine: false, gainHandle: false },
                { tag: "erase tool", props: { editTool: 5, current: true }, hover: true, fades: false, handles: false, gainLine: false, gainHandle: false },
                { tag: "ghost", props: { interactive: false, editTool: 0 }, hover: true, fades: false, handles: false, gainLine: false, gainHandle: false },
            ]
        }

        function test_which_overlays_show(data) {
            const props = Object.assign({ fadeIn: 1, fadeOut: 1 }, data.props)
            makeClip(props)
            if (data.hover)
                hover(80, 40)
            compare(child("fadeInTint") !== null, data.fades, "tint")
            compare(shown("fadeInTint"), data.fades, "tint shown")
            compare(shown("fadeOutCurve"), data.fades, "curve")
            compare(shown("fadeInHandle"), data.handles, "fade handle")
            compare(shown("gainLine"), data.gainLine, "gain line")
            compare(shown("gainHandle"), data.gainHandle, "gain handle")
        }

        function test_a_fade_drag_keeps_the_fades_shown() {
            makeClip({ fadeIn: 1, fadeOut: 1 })
            hover(80, 40)
            const c = child("fadeInHandle").mapToItem(scene, 5, 5)
            mousePress(scene, c.x, c.y)
            mouseMove(scene, c.x + 20, c.y + 300, -1, Qt.LeftButton)
            compare(child("fadeInCurve").opacity, 0.95)
            compare(child("fadeOutCurve").opacity, 0.55)
            compare(child("fadeOutTint").width, 40)
            mouseRelease(scene, c.x + 20, c.y + 300)
        }

        function test_gain_line_data() {
            // Outline 1: the gain area is 18 … 63 (45 px), its middle at 40.5.
            return [
                { tag: "0 dB centred", gain: 0, line: 40.5 - 0.75, handle: 40.5 - 5 },
                { tag: "+12 dB 18 px higher", gain: 12, line: 22.5 - 0.75, handle: 18 },
                { tag: "above the area pins to its top", gain: 40, line: 18, handle: 18 },
                { tag: "below the area pins to its bottom", gain: -40, line: 63 - 1.5, handle: 63 - 10 },
            ]
        }

        function test_gain_line(data) {
            makeClip({ gainDb: data.gain })
            hover(80, 40)
            const line = child("gainLine")
            fuzzyCompare(line.y, data.line, 1e-5)
            compare(line.height, 1.5)
            compare(line.width, 158)
            compare(line.x, 0)
            compare(line.opacity, 0.85)
            compare(line.color, Theme.inset)
            fuzzyCompare(child("gainHandle").y, data.handle, 1e-5)
        }

        function test_gain_handle_in_a_short_row_sits_on_the_area_top() {
            makeClip({ rowHeight: 24 })
            hover(80, 10)
            compare(child("gainHandle").y, 18)
        }

        function test_grips_data() {
            return [
                { tag: "left", width: 4, x: 3, left: true, right: false },
                { tag: "right", width: 4, x: 157, left: false, right: true },
                { tag: "middle", width: 4, x: 80, left: false, right: false },
                { tag: "a 14 px clip shows both", width: 0.35, x: 7, left: true, right: true },
            ]
        }

        function test_grips(data) {
            makeClip({ length: data.width })
            hover(data.x, 40)
            compare(shown("leftGrip"), data.left)
            compare(shown("rightGrip"), data.right)
            if (data.left)
                compare([child("leftGrip").x, child("leftGrip").y, child("leftGrip").width, child("leftGrip").height], [2, 3, 2, 58])
            if (data.right)
                compare(child("rightGrip").x, clip.width - 1 - 3)
        }

        function test_press_and_resize_bars() {
            makeClip({ current: true })
            hover(40, 55)
            let p = clip.mapToItem(scene, 40, 55)
            mousePress(scene, p.x, p.y)
            const bar = child("pressBar")
            compare([bar.x, bar.y, bar.width, bar.height], [2, 2, 156, 2])
            verify(bar.visible)
            clip.beingDragged = true
            wait(0)
            compare(child("pressBar"), null)
            mouseRelease(scene, p.x, p.y)
            clip.beingDragged = false

            hover(2, 40)
            p = clip.mapToItem(scene, 2, 40)
            mousePress(scene, p.x, p.y)
            compare(child("leftGrip").opacity, 1)
            const edge = child("resizeEdgeBar")
            compare([edge.x, edge.y, edge.width, edge.height], [2, 2, 2, 60])
            verify(edge.visible)
            mouseRelease(scene, p.x, p.y)

            hover(158, 40)
            p = clip.mapToItem(scene, 158, 40)
            mousePress(scene, p.x, p.y)
            compare(child("resizeEdgeBar").x, 160 - 2 - 2)
            mouseRelease(scene, p.x, p.y)
        }

        function test_grips_are_dark_under_paper() {
            Theme.themeIndex = 6
            makeClip()
            hover(3, 40)
            compare(child("leftGrip").color, Theme.text)
            compare(child("nameLabel").color, Qt.color("#171717"))
        }

        function test_name_label() {
            makeClip({ clipName: "A very long clip name that cannot fit", length: 1 })
            const label = child("nameLabel")
            compare([label.x, label.width, label.height], [6, 40 - 2 - 12, 15])
            verify(label.truncated)
            clip.clipName = ""
            compare(label.text, "")
        }

        function openRename() {
            const p = clip.mapToItem(scene, 60, 8)
            mouseDoubleClickSequence(scene, p.x, p.y)
            compare(clip.renaming, true)
            const input = child("renameInput")
            verify(input)
            tryCompare(input, "activeFocus", true, 30000)
            return input
        }

        function test_rename_keys_data() {
            return [
                { tag: "Return keeps the text", keys: ["x", Qt.Key_Return], commits: ["x"] },
                { tag: "Enter keeps the text", keys: ["y", Qt.Key_Enter], commits: ["y"] },
                { tag: "Escape drops it", keys: ["x", Qt.Key_Escape], commits: [] },
                { tag: "an empty text keeps the old name", keys: [Qt.Key_Backspace, Qt.Key_Return], commits: [] },
                { tag: "typing alone commits nothing", keys: ["a", "b"], commits: [], open: true },
            ]
        }

        function test_rename_keys(data) {
            makeClip()
            openRename()
            // The name opens selected: a typed key replaces it.
            for (const k of data.keys)
                keyClick(k)
            compare(renames.count, data.commits.length)
            if (data.commits.length > 0)
                compare(Array.prototype.slice.call(renames.signalArguments[0]), [4, data.commits[0]])
            compare(clip.renaming, data.open === true)
            if (!data.open) {
                wait(0)
                verify(child("nameLabel"))
                compare(child("touchArea").enabled, true)
            }
        }

        function test_losing_the_focus_keeps_the_text() {
            makeClip()
            const other = createTemporaryObject(clipComponent, scene, { clipId: 5, start: 6 })
            const input = openRename()
            keyClick("q")
            compare(clip.renameText, "q")
            // A press on another clip takes the focus.
            const p = other.mapToItem(scene, 40, 40)
            mouseClick(scene, p.x, p.y)
            compare(renames.count, 1)
            compare(Array.prototype.slice.call(renames.signalArguments[0]), [4, "q"])
            compare(clip.renaming, false)
        }
    }
}

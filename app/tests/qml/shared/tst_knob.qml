import QtQuick
import QtTest
import Zorvi
import ZorviTest

// Knob and PanKnob: which dots light, the drag law, the edit callback and the colours.
Item {
    id: scene
    width: 200
    height: 200

    property real boundValue: 0.3

    Knob { id: knob; x: 10; y: 10 }
    Knob { id: boundKnob; x: 60; y: 10; value: scene.boundValue }
    PanKnob { id: pan; x: 110; y: 10 }

    SignalSpy { id: knobEdits; target: knob; signalName: "valueEdited" }
    SignalSpy { id: panEdits; target: pan; signalName: "valueEdited" }

    TestCase {
        name: "Knob"
        when: windowShown

        function litDots(item) {
            const lit = []
            const ring = findChild(item, "ring")
            for (let i = 0; i < 48; ++i) {
                if (KnobRingProbe.isLit(ring, i))
                    lit.push(i)
            }
            return lit
        }

        function range(from, to) {
            const numbers = []
            for (let i = from; i <= to; ++i)
                numbers.push(i)
            return numbers
        }

        function pointer(item) { return findChild(item, "pointer") }
        function dragArea(item) { return findChild(item, "dragArea") }

        // Drags the body vertically in steps of `dy` pixels (negative is up), one move per step.
        function drag(item, steps, dy, button) {
            const area = dragArea(item)
            const x = area.width / 2
            let y = area.height / 2
            mousePress(area, x, y, button)
            for (let i = 0; i < steps; ++i) {
                y += dy
                mouseMove(area, x, y, -1, button)
            }
            mouseRelease(area, x, y, button)
        }

        function init() {
            Theme.themeIndex = 0
            knob.value = 0.5
            knob.bipolar = false
            knob.showLabel = true
            knob.showValue = true
            pan.value = 0.5
            knobEdits.clear()
            panEdits.clear()
        }

        function test_lit_dots_data() {
            const below = 1e-9
            return [
                { tag: "0", value: 0, bipolar: false, lit: [0], rotation: -135 },
                { tag: "1", value: 1, bipolar: false, lit: range(0, 47), rotation: 135 },
                { tag: "0.5", value: 0.5, bipolar: false, lit: range(0, 23), rotation: 0 },
                { tag: "bipolar centre", value: 0.5, bipolar: true, lit: [], rotation: 0 },
                { tag: "bipolar 24/47", value: 24 / 47, bipolar: true, lit: [24] },
                { tag: "bipolar just below 24/47", value: 24 / 47 - below, bipolar: true, lit: [] },
                { tag: "bipolar 23/47", value: 23 / 47, bipolar: true, lit: [23] },
                { tag: "bipolar just above 23/47", value: 23 / 47 + below, bipolar: true, lit: [] },
                { tag: "bipolar 0", value: 0, bipolar: true, lit: range(0, 23) },
                { tag: "bipolar 1", value: 1, bipolar: true, lit: range(24, 47) },
                // A value out of range is drawn as it is.
                { tag: "beyond 1", value: 1.2, bipolar: false, lit: range(0, 47), rotation: 189 },
            ]
        }

        function test_lit_dots(data) {
            knob.bipolar = data.bipolar
            knob.value = data.value
            compare(litDots(knob), data.lit)
            if (data.rotation !== undefined)
                fuzzyCompare(pointer(knob).rotation, data.rotation, 1e-9)
        }

        function test_pan_knob_lights_from_the_centre_data() {
            return [
                { tag: "centre", value: 0.5, lit: [] },
                { tag: "24/47", value: 24 / 47, lit: [24] },
                { tag: "23/47", value: 23 / 47, lit: [23] },
                { tag: "left end", value: 0, lit: range(0, 23) },
                { tag: "right end", value: 1, lit: range(24, 47) },
            ]
        }

        function test_pan_knob_lights_from_the_centre(data) {
            pan.value = data.value
            compare(litDots(pan), data.lit)
            compare(pan.bipolar, undefined)
        }

        // Whether dot `i` of `item`'s ring is drawn: its centre pixel nearer the ring's colour than the scene's
        // empty corner. (Neighbouring dots overlap, so only dots away from the lit run's ends are asked.)
        function drawn(item, i) {
            const ring = findChild(item, "ring")
            const image = grabImage(scene)
            const blank = image.pixel(195, 195)
            const distance = (a, b) => Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
            const at = ring.mapToItem(scene, KnobRingProbe.dotCentre(ring, i))
            const p = image.pixel(Math.floor(at.x), Math.floor(at.y))
            return distance(p, ring.color) < distance(p, blank)
        }

        function test_pan_knob_draws_what_lights_data() {
            return [
                { tag: "centre", value: 0.5, drawn: [], blank: [0, 12, 23, 24, 35, 47] },
                { tag: "left end", value: 0, drawn: [0, 12, 20], blank: [28, 35, 47] },
                { tag: "right end", value: 1, drawn: [28, 35, 47], blank: [0, 12, 20] },
            ]
        }

        function test_pan_knob_draws_what_lights(data) {
            pan.value = data.value
            waitForRendering(pan)
            compare(data.drawn.filter(i => drawn(pan, i)), data.drawn, "drawn")
            compare(data.blank.filter(i => drawn(pan, i)), [], "left blank")
        }

        function test_pan_knob_geometry() {
            const d = Math.min(36, 56 * 0.64)
            fuzzyCompare(pan.dialSize, d, 1e-9)
            const body = dragArea(pan).parent
            fuzzyCompare(body.width, d * 0.72, 1e-9)
            fuzzyCompare(body.x, (36 - d * 0.72) * 0.5, 1e-9)
            fuzzyCompare(body.y, d * 0.14, 1e-9)
            fuzzyCompare(pointer(pan).y, d * 0.72 * 0.12, 1e-9)
            fuzzyCompare(pointer(pan).height, d * 0.72 * 0.38, 1e-9)
            fuzzyCompare(findChild(pan, "ring").dotSize, d * 0.1, 1e-9)
            fuzzyCompare(findChild(pan, "valueText").y, d, 1e-9)
            fuzzyCompare(findChild(pan, "label").y, d + Math.min(d * 0.25, 9) + 2, 1e-9)
            pan.showLabel = false
            compare(pan.dialSize, 36)
            compare(findChild(pan, "valueText").visible, false)
            pan.showLabel = true
        }

        function test_drag_up_raises_by_a_hundredth_per_pixel() {
            drag(knob, 1, -10, Qt.LeftButton)
            compare(knob.value, Num.f32(0.5 + 10 * 0.01))
            compare(knobEdits.count, 1)
            compare(knobEdits.signalArguments[0][0], knob.value)

            const before = knob.value
            drag(knob, 3, 10, Qt.LeftButton)
            compare(knob.value, Num.f32(Num.f32(Num.f32(before - 0.1) - 0.1) - 0.1))
            compare(knobEdits.count, 4)
        }

        function test_drag_stops_at_the_ends_but_still_reports() {
            knob.value = 0.95
            drag(knob, 3, -10, Qt.LeftButton)
            compare(knob.value, 1)
            compare(knobEdits.count, 3)
            for (let i = 0; i < 3; ++i)
                compare(knobEdits.signalArguments[i][0], 1)

            pan.value = 0.05
            drag(pan, 2, 10, Qt.LeftButton)
            compare(pan.value, 0)
            compare(panEdits.count, 2)
            compare(panEdits.signalArguments[1][0], 0)
        }

        function test_the_anchor_follows_the_pointer_past_an_end() {
            knob.value = 0.98
            const area = dragArea(knob)
            mousePress(area, 5, 10)
            mouseMove(area, 5, 0, -1, Qt.LeftButton)    // would be 1.08: stops at 1
            mouseMove(area, 5, 5, -1, Qt.LeftButton)    // coming back acts at once
            mouseRelease(area, 5, 5)
            compare(knob.value, Num.f32(1 - 0.05))
        }

        function test_only_a_left_drag_on_the_body_turns_it() {
            drag(knob, 2, -10, Qt.RightButton)
            compare(knob.value, 0.5)
            mouseMove(dragArea(knob), 5, 0)
            // The value text lies below the body, outside the drag area.
            const text = findChild(knob, "valueText")
            mousePress(text, 2, 2)
            mouseMove(text, 2, -20, -1, Qt.LeftButton)
            mouseRelease(text, 2, -20)
            compare(knob.value, 0.5)
            compare(knobEdits.count, 0)
        }

        function test_a_drag_replaces_the_views_binding() {
            drag(boundKnob, 1, -10, Qt.LeftButton)
            const dragged = boundKnob.value
            scene.boundValue = 0.9
            compare(boundKnob.value, dragged)
        }

        function test_indicator_colour_follows_the_theme() {
            knob.value = 1
            Theme.themeIndex = 6
            compare(findChild(knob, "ring").color, Theme.text)
            compare(Theme.text, Qt.color("#1E1E1E"))
            Theme.themeIndex = 3
            compare(findChild(knob, "ring").color, Qt.color("#A8FF00"))
            waitForRendering(knob)
            verify(drawn(knob, 47), "the lit dots are drawn in the new colour")
            compare(pointer(knob).children[0].color, Qt.color("#A8FF00"))
        }

        function test_texts_and_dial_size() {
            knob.width = 54
            knob.height = 68
            compare(knob.dialSize, Math.min(54, 68 * 0.64))
            compare(findChild(knob, "label").y, knob.dialSize + Math.min(knob.dialSize * 0.25, 9) + 2)
            compare(findChild(knob, "valueText").y, knob.dialSize)

            knob.showValue = false
            compare(findChild(knob, "valueText").visible, false)
            compare(findChild(knob, "label").visible, true)
            compare(knob.dialSize, Math.min(54, 68 * 0.64))

            knob.showLabel = false
            compare(findChild(knob, "label").visible, false)
            compare(knob.dialSize, 54)
            knob.width = 36
            knob.height = 56
        }
    }
}

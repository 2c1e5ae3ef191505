import QtQuick
import QtTest
import Zorvi
import ZorviTest

// SmallKnob: the dial alone, sized by the smaller side, lit from the start of the arc.
Item {
    width: 200
    height: 100

    SmallKnob { id: knob; x: 10; y: 10; width: 36; height: 26 }
    SignalSpy { id: edits; target: knob; signalName: "valueEdited" }

    TestCase {
        name: "SmallKnob"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            knob.value = 0.5
            edits.clear()
        }

        function body() { return findChild(knob, "dragArea").parent }

        function test_geometry_follows_the_smaller_side() {
            compare(knob.dialSize, 26)
            fuzzyCompare(body().width, 18.72, 1e-6)
            fuzzyCompare(body().x, 8.64, 1e-6)
            fuzzyCompare(body().y, 26 * 0.14, 1e-6)
            const pointer = findChild(knob, "pointer")
            fuzzyCompare(pointer.width, Math.max(0.72 * 0.12 * 26, 1), 1e-6)
            fuzzyCompare(pointer.height, 0.72 * 0.38 * 26, 1e-6)
            // Every dot's centre lies 0.42 × 26 from (18, 13), dot 0 down-left, dot 47 down-right.
            const ring = findChild(knob, "ring")
            for (let i = 0; i < 48; ++i) {
                const centre = KnobRingProbe.dotCentre(ring, i)
                fuzzyCompare(Math.hypot(centre.x - 18, centre.y - 13), 0.42 * 26, 1e-6)
            }
            fuzzyCompare(ring.dotSize, 2.6, 1e-6)
            const first = KnobRingProbe.dotCentre(ring, 0)
            verify(first.x < 18 - 5 && first.y > 13)
            const last = KnobRingProbe.dotCentre(ring, 47)
            verify(last.x > 18 + 5 && last.y > 13)
            const top = KnobRingProbe.dotCentre(ring, 23)
            verify(top.y < 13 - 10 && top.x < 18 && KnobRingProbe.dotCentre(ring, 24).x > 18)
        }

        function test_lit_dots_and_pointer_data() {
            return [
                { tag: "centre", value: 0.5, lit: 24, rotation: 0 },
                { tag: "start", value: 0, lit: 1, rotation: -135 },
                { tag: "end", value: 1, lit: 48, rotation: 135 },
            ]
        }

        function test_lit_dots_and_pointer(data) {
            knob.value = data.value
            const ring = findChild(knob, "ring")
            let lit = 0
            for (let i = 0; i < 48; ++i)
                lit += KnobRingProbe.isLit(ring, i) ? 1 : 0
            compare(lit, data.lit)
            // What is drawn is what is lit: the first dot always, the top one from the centre, the last only
            // at the end. A dot's centre pixel is drawn when it is nearer the dots' colour than the scene
            // beside the knob, where nothing is.
            const scene = knob.parent
            const image = grabImage(scene)
            const blank = image.pixel(190, 90)
            const distance = (a, b) => Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
            const drawn = (i) => {
                const at = ring.mapToItem(scene, KnobRingProbe.dotCentre(ring, i))
                const p = image.pixel(Math.floor(at.x), Math.floor(at.y))
                return distance(p, ring.color) < distance(p, blank)
            }
            verify(drawn(0))
            compare(drawn(23), data.value >= 23 / 47)
            compare(drawn(47), data.value === 1)
            compare(findChild(knob, "pointer").rotation, data.rotation)
        }

        function test_drag_up_stops_at_one() {
            knob.value = 0.95
            const area = findChild(knob, "dragArea")
            mousePress(area, 9, 9)
            mouseMove(area, 9, -1, -1, Qt.LeftButton)
            mouseMove(area, 9, -11, -1, Qt.LeftButton)
            mouseRelease(area, 9, -11)
            compare(knob.value, 1)
            compare(edits.count, 2)
            compare(edits.signalArguments[0][0], 1)
            compare(edits.signalArguments[1][0], 1)
        }

        function test_light_theme_draws_in_the_text_colour() {
            Theme.themeIndex = 6
            compare(findChild(knob, "ring").color, Qt.color("#1E1E1E"))
            Theme.themeIndex = 1
            compare(findChild(knob, "ring").color, Qt.color("#4FA8FF"))
        }
    }
}

import QtQuick
import QtTest
import Zorvi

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
            for (let i = 0; i < 48; ++i) {
                const dot = findChild(knob, "dot" + i)
                const dx = dot.x + dot.width / 2 - 18
                const dy = dot.y + dot.height / 2 - 13
                fuzzyCompare(Math.hypot(dx, dy), 0.42 * 26, 1e-6)
                fuzzyCompare(dot.width, 2.6, 1e-6)
            }
            const first = findChild(knob, "dot0")
            verify(first.x < 18 - 5 && first.y > 13)
            const last = findChild(knob, "dot47")
            verify(last.x > 18 + 5 && last.y > 13)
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
            let lit = 0
            for (let i = 0; i < 48; ++i)
                lit += findChild(knob, "dot" + i).visible ? 1 : 0
            compare(lit, data.lit)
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
            compare(findChild(knob, "dot0").color, Qt.color("#1E1E1E"))
            Theme.themeIndex = 1
            compare(findChild(knob, "dot0").color, Qt.color("#4FA8FF"))
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The toolbar and header: snapping switched by the magnet, divisions chosen by their labels, Quantize
// sending the chosen division, the pop-out raising the panel's detach, and no header when hidden.
Item {
    id: root
    width: 1000
    height: 600

    PianoRollFixture { id: fixture }
    PianoRollPanel { id: panel; width: 1000; height: 600 }
    SignalSpy { id: detaches; target: panel; signalName: "detach" }

    TestCase {
        name: "PianoRollToolbar"
        when: windowShown

        function init() {
            fixture.setUp([])
            panel.showHeader = true
            panel.snapEnabled = true
            panel.chooseDivision("1/16 (Semicolcheia)")
            detaches.clear()
        }

        function test_snap_button_flips_snapping_only() {
            const button = findChild(panel, "snapButton")
            mouseClick(button)
            verify(!panel.snapEnabled)
            compare(button.icon, "magnet-off")
            mouseClick(button)
            verify(panel.snapEnabled)
            compare(button.visualState, 3, "checked, also under the pointer")
        }

        function test_divisions_by_label_and_quantize() {
            const cases = [["1/1 (Compasso)", 0, 1], ["1/24 (Terc. Semic.)", 8, 24], ["1/6 (Terc. Semínima)", 6, 6],
                           ["1/32 (Fusa)", 5, 32], ["no such label", 8, 24]]
            for (const [label, row, division] of cases) {
                panel.chooseDivision(label)
                compare([panel.snapOptionIndex, panel.snapDivision], [row, division], label)
                fixture.calls = []
                mouseClick(findChild(panel, "quantizeButton"))
                compare(fixture.named("quantizeNotes"), [["quantizeNotes", division]], label)
            }
            panel.snapEnabled = false
            fixture.calls = []
            mouseClick(findChild(panel, "quantizeButton"))
            compare(fixture.named("quantizeNotes").length, 1, "quantising does not need snapping")
        }

        function test_header_pop_out_and_hidden_header() {
            mouseClick(findChild(panel, "popOutButton"))
            compare(detaches.count, 1)
            panel.detached = true
            compare(findChild(panel, "popOutButton").rotation, 180)
            compare(findChild(panel, "toolbar").y, 26)
            panel.showHeader = false
            compare(findChild(panel, "toolbar").y, 0)
            compare(findChild(panel, "headerSlot").count, 0, "no header")
            panel.detached = false
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// A strip's volume column: the fader's drag threshold and eased cap, the typed dB entry, the readout
// and the scale marks, all by the one volume law.
Item {
    width: 200
    height: 260

    VolumeColumn { id: column; x: 20; y: 20 }
    SignalSpy { id: edits; target: column; signalName: "volumeEdited" }

    TestCase {
        name: "VolumeColumn"
        when: windowShown

        function init() {
            column.volume = 0.8
            edits.clear()
            tryCompare(column, "faderPosition", 0.8, 30000)
        }

        function part(name) { return findChild(column, name) }

        function test_a_drag_starts_after_four_pixels_and_follows_the_pointer() {
            const touch = part("faderTouch")
            mousePress(touch, 24, 71)
            mouseMove(touch, 24, 74)
            compare(edits.count, 0, "3 px is no drag")
            mouseMove(touch, 24, 75)
            compare(edits.count, 1)
            fuzzyCompare(edits.signalArguments[0][0], 1 - 75 / 142, 1e-6)
            mouseMove(touch, 24, -40)
            compare(edits.signalArguments[1][0], 1, "above the top: 1")
            mouseMove(touch, 24, 400)
            compare(edits.signalArguments[2][0], 0, "below the bottom: 0")
            mouseRelease(touch, 24, 400)
            mousePress(touch, 24, 100)
            mouseRelease(touch, 24, 102)
            compare(edits.count, 3, "a press without 4 px of movement changes nothing")
            compare(column.volume, 0.8, "the column never writes the volume")
        }

        function test_the_cap_eases_to_a_new_volume() {
            const cap = part("faderCap")
            fuzzyCompare(cap.y, (1 - 0.8) * 142 - 11, 1e-4)
            column.volume = 0.25
            verify(cap.y < (1 - 0.25) * 142 - 11 - 1, "not there at once")
            tryVerify(() => Math.abs(cap.y - ((1 - 0.25) * 142 - 11)) < 1e-4, 30000)
        }

        function test_typed_levels_data() {
            return [
                { tag: "-6", text: "-6", position: 0.675 }, { tag: "-12", text: "-12", position: 0.6 },
                { tag: "-24", text: "-24", position: 0.45 }, { tag: "3", text: "3", position: 0.875 },
                { tag: "0", text: "0", position: 0.75 }, { tag: "-60", text: "-60", position: 0 },
                { tag: "-1000", text: "-1000", position: 0 }, { tag: "6", text: "6", position: 1 },
                { tag: "99", text: "99", position: 1 }, { tag: "point", text: " -4.5 ", position: 0.69375 },
                { tag: "abc", text: "abc", position: undefined }, { tag: "empty", text: "", position: undefined },
                { tag: "nan", text: "nan", position: undefined }, { tag: "inf", text: "inf", position: undefined },
            ]
        }

        function test_typed_levels(data) {
            const entry = part("volumeEntry")
            entry.forceActiveFocus()
            entry.text = data.text
            keyClick(Qt.Key_Return)
            verify(!entry.activeFocus, "the field lets go of the focus")
            compare(entry.text, "1.2", "and shows the channel's level again")
            if (data.position === undefined) {
                compare(edits.count, 0, "no number, no change")
                return
            }
            compare(edits.count, 1)
            fuzzyCompare(edits.signalArguments[0][0], data.position, 1e-6)
        }

        function test_a_typed_level_reads_back_as_typed() {
            const entry = part("volumeEntry")
            for (const typed of ["-12.0", "-6.5", "1.2", "-0.1", "4.4"]) {
                entry.forceActiveFocus()
                entry.text = typed
                keyClick(Qt.Key_Return)
                column.volume = edits.signalArguments[edits.count - 1][0]   // as the application sets it back
                compare(part("volumeReadout").text, typed + " dB")
            }
        }

        // One channel shows one level: the field follows the volume whenever it does not have the
        // keyboard (a change from the fader, another mixer or an undo), and a typed text is never
        // overwritten while the user edits it.
        function test_the_field_shows_the_level_unless_it_is_being_edited() {
            const entry = part("volumeEntry")
            compare(entry.text, "1.2")
            column.volume = Math.fround(0.6)
            compare(entry.text, "-12.0")
            entry.forceActiveFocus()
            entry.text = "-3"
            column.volume = 0.75
            compare(entry.text, "-3", "not while the user types")
            entry.focus = false
            compare(entry.text, "0.0", "the level again once it lets go, even without Return")
            column.volume = 1
            compare(entry.text, "6.0")
        }

        function test_readout_data() {
            return [
                { tag: "top", volume: 1, text: "6.0 dB" }, { tag: "default", volume: Math.fround(0.8), text: "1.2 dB" },
                { tag: "unity", volume: 0.75, text: "0.0 dB" }, { tag: "-12", volume: Math.fround(0.6), text: "-12.0 dB" },
                { tag: "bottom", volume: 0, text: "-60.0 dB" }, { tag: "just below 0", volume: 0.7499, text: "-0.0 dB" },
                { tag: "rounded, not cut", volume: 0.9995, text: "6.0 dB" },
            ]
        }

        function test_readout(data) {
            column.volume = data.volume
            compare(part("volumeReadout").text, data.text)
        }

        function test_marks_stand_at_their_levels() {
            const ys = [0, 17.75, 35, 46.15, 56.8, 78.1, 141]
            const xs = [-6, -5, -8, -5, -5, -4, -6]
            for (let i = 0; i < ys.length; ++i) {
                const mark = part("mark" + i)
                fuzzyCompare(mark.y, ys[i], 1e-4)
                compare(mark.x, xs[i])
            }
            compare(part("mark2").height, 2)
        }

        function test_fills_split_at_zero_db() {
            column.volume = 0.5
            tryCompare(column, "faderPosition", 0.5, 30000)
            fuzzyCompare(part("lowerFill").height, 71, 1e-4)
            compare(part("upperFill").height, 0)
            column.volume = 1
            tryCompare(column, "faderPosition", 1, 30000)
            fuzzyCompare(part("lowerFill").height, 106.5, 1e-4)
            fuzzyCompare(part("upperFill").height, 35.5, 1e-4)
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The velocity lane: its scale, bars standing on the baseline under their notes, their colours, and a
// press and drag that select the note and set its velocity from the pointer's height.
Item {
    id: root
    width: 800
    height: 200

    PianoRollFixture { id: fixture }
    VelocityLane {
        id: lane
        width: 800
        heightSetting: 90
        onVelocityEdited: (id, v) => PianoRollActions.setNoteVelocity(id, v)
    }

    TestCase {
        name: "VelocityLane"
        when: windowShown

        function init() {
            fixture.setUp([{ pitch: 60, start: 4, length: 0.25, velocity: 127 }, { pitch: 62, start: 0, length: 0, velocity: 1 },
                           { pitch: 64, start: 1, length: 1, velocity: 64 }])
            lane.beatWidth = 80
            lane.scrollX = 0
        }
        property Item bars: findChild(lane, "velocityBars")
        function bar(row) { return bars.noteRect(row + 1) }

        function test_bars_stand_on_the_baseline_under_their_notes() {
            compare(lane.barAreaHeight, 58)
            const cases = [
                { row: 0, x: 320, y: 20, width: 20, height: 58 },
                { row: 1, x: 0, y: 76, width: 3, height: 2 },          // the least a bar is
                { row: 2, x: 80, y: 78 - 58 * 64 / 127, width: 80, height: 58 * 64 / 127 },
            ]
            for (const c of cases) {
                const b = bar(c.row)
                fuzzyCompare(b.x, c.x, 1e-4, "x " + c.row)
                fuzzyCompare(b.y, c.y, 1e-4, "y " + c.row)
                fuzzyCompare(b.width, c.width, 1e-4, "width " + c.row)
                fuzzyCompare(b.height, c.height, 1e-4, "height " + c.row)
            }
            lane.scrollX = 300
            compare(bar(0).x, 20, "the bars scroll with the grid")
        }

        function test_colours_by_velocity_band_and_selection() {
            verify(Qt.colorEqual(bars.bandColour(64), Theme.greenAlt), "64 is plain")
            verify(Qt.colorEqual(bars.bandColour(95), Theme.greenAlt), "95 is plain")
            verify(bars.bandColour(96).hsvValue > Theme.greenAlt.hsvValue, "96 is brighter")
            verify(bars.bandColour(63).hsvValue < Theme.greenAlt.hsvValue, "63 is darker")
            const inside = (image) => image.pixel(120, 65)   // within the bar of velocity 64
            verify(Qt.colorEqual(inside(grabImage(lane)), Theme.greenAlt))
            PianoRollState.selectedNote = 3
            verify(Qt.colorEqual(inside(grabImage(lane)), Theme.accent), "the selected note's bar")
        }

        function test_press_and_drag_select_and_set_the_velocity() {
            const b = bar(2)
            const top = b.y
            mousePress(bars, b.x + 40, b.y + 1)
            compare(fixture.named("selectNote"), [["selectNote", 3]])
            const first = fixture.named("setNoteVelocity")[0]
            compare(first[1], 3)
            // The pointer lands on a whole pixel: within one step of the exact height's velocity.
            verify(Math.abs(first[2] - (78 - (top + 1)) / 58 * 127) <= 2.2, String(first[2]))
            mouseMove(bars, b.x + 40, 20, -1, Qt.LeftButton)   // up to the top of the bar area
            compare(fixture.note(3).velocity, 127, "the drag went on after its bar grew")
            compare(fixture.named("setNoteVelocity").slice(-1)[0][2], 127, "the lane sends the top velocity itself")
            mouseMove(lane, 360, 150, -1, Qt.LeftButton)    // below the lane
            compare(fixture.note(3).velocity, 0)
            compare(fixture.named("setNoteVelocity").slice(-1)[0][2], 0, "the lane holds the velocity at 0 itself")
            verify(fixture.named("setNoteVelocity").every(c => c[1] === 3), "all for the pressed note")
            mouseRelease(lane, 360, 150)
            const edits = fixture.named("setNoteVelocity").length
            mouseMove(lane, 120, 30)
            compare(fixture.named("setNoteVelocity").length, edits, "no drag after the release")
            compare(fixture.named("beginNoteGesture").length, 1)
            compare(fixture.named("endNoteGesture").length, 1)
        }

        function test_presses_off_the_bars_and_with_other_buttons_do_nothing() {
            mouseClick(bars, 200, 60)                       // between the bars
            mouseClick(bars, 120, 30)                       // above the bar of velocity 64, out of its reach
            mousePress(bars, 120, 65, Qt.RightButton)
            mouseRelease(bars, 120, 65, Qt.RightButton)
            compare(fixture.calls, [])
            mouseClick(bars, 120, 48.77 - 3.5)              // within the 4 px above its top
            compare(fixture.named("selectNote"), [["selectNote", 3]])
        }
    }
}

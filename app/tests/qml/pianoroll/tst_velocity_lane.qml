import QtQuick
import QtTest
import Zorvi
import ZorviTest
import Zorvi.pianoroll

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
        function bar(row) { return NoteDrawingProbe.rect(bars, row + 1) }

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

        // The bands by velocity, as the lane fills a bar of the velocity (grabbed; from 10 a bar is taller
        // than its 2 px top strip) and as the rule gives them to the note editor's bar; the selected
        // note's bar in the accent colour.
        function test_colours_by_velocity_band_and_selection() {
            const v = Theme.greenAlt
            const bright = Qt.hsva(v.hsvHue, v.hsvSaturation, Math.min(1, v.hsvValue * 1.1), 1)
            const dark = Qt.hsva(v.hsvHue, v.hsvSaturation, v.hsvValue / 1.25, 1)
            const close = (a, b) => Math.abs(a.r - b.r) <= 2.5 / 255 && Math.abs(a.g - b.g) <= 2.5 / 255
                && Math.abs(a.b - b.b) <= 2.5 / 255
            const cases = [[10, dark], [63, dark], [64, v], [95, v], [96, bright], [127, bright]]
            for (const [velocity, colour] of cases) {
                fixture.notes.setProperty(2, "velocity", velocity)
                const fill = grabImage(lane).pixel(120, 77)     // the bar of note 3, one pixel over the baseline
                verify(close(fill, colour), velocity + ": the bar is " + fill + ", not " + colour)
                verify(close(PianoRollRules.velocityColour(v, velocity), colour), velocity + ": the rule")
            }
            fixture.notes.setProperty(2, "velocity", 64)
            PianoRollState.selectedNote = 3
            verify(Qt.colorEqual(grabImage(lane).pixel(120, 65), Theme.accent), "the selected note's bar")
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

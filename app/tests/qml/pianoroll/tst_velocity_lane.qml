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
        function bar(row) {
            const layer = findChild(lane, "barLayer")
            const bars = []
            for (let i = 0; i < layer.children.length; ++i)
                if (layer.children[i].noteId !== undefined) bars.push(layer.children[i])
            return bars.find(b => b.noteId === row + 1)
        }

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
            compare(bar(0).mapToItem(lane, 0, 0).x, 20, "the bar layer scrolls with the grid")
        }

        function test_colours_by_velocity_band_and_selection() {
            verify(Qt.colorEqual(bar(2).color, Theme.greenAlt), "64 is plain")
            verify(bar(0).color.hsvValue > Theme.greenAlt.hsvValue, "127 is brighter")
            verify(bar(1).color.hsvValue < Theme.greenAlt.hsvValue, "1 is darker")
            PianoRollState.selectedNote = 2
            verify(Qt.colorEqual(bar(1).color, Theme.accent))
        }

        function test_press_and_drag_select_and_set_the_velocity() {
            const b = bar(2)
            const top = b.y
            mousePress(b, 40, 1)
            compare(fixture.named("selectNote"), [["selectNote", 3]])
            const first = fixture.named("setNoteVelocity")[0]
            compare(first[1], 3)
            // The pointer lands on a whole pixel: within one step of the exact height's velocity.
            verify(Math.abs(first[2] - (78 - (top + 1)) / 58 * 127) <= 2.2, String(first[2]))
            mouseMove(b, 40, 20 - b.y, -1, Qt.LeftButton)   // up to the top of the bar area
            compare(fixture.note(3).velocity, 127, "the drag went on after its bar grew")
            compare(fixture.named("setNoteVelocity").slice(-1)[0][2], 127, "the lane sends the top velocity itself")
            mouseMove(lane, 360, 150, -1, Qt.LeftButton)    // below the lane
            compare(fixture.note(3).velocity, 0)
            compare(fixture.named("setNoteVelocity").slice(-1)[0][2], 0, "the lane holds the velocity at 0 itself")
            mouseRelease(lane, 360, 150)
            const edits = fixture.named("setNoteVelocity").length
            mouseMove(lane, 120, 30)
            compare(fixture.named("setNoteVelocity").length, edits, "no drag after the release")
            compare(fixture.named("beginNoteGesture").length, 1)
            compare(fixture.named("endNoteGesture").length, 1)
        }
    }
}

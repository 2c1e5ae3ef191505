import QtQuick
import QtTest
import Zorvi
import ZorviTest

// The note grid: painting notes where the pointer goes (snapped, one per cell, scale-snapped), the
// marquee's rectangle, presses and drags on the blocks that go on across the republished notes, and
// the wheel.
Item {
    id: root
    width: 1000
    height: 600

    PianoRollFixture { id: fixture }
    PianoRollPanel { id: panel; width: 1000; height: 600 }

    TestCase {
        name: "NoteGrid"
        when: windowShown

        property Item grid: findChild(panel, "noteGrid")

        function init() {
            fixture.setUp([])
            panel.beatWidth = 80
            panel.rowHeight = 20
            panel.scrollX = 0
            panel.scrollY = 0
            panel.snapEnabled = true
            panel.snapDivision = 16
            panel.snapToScale = false
            panel.scaleTonic = "C"
            panel.scaleName = "Maior (Jônio)"
        }
        function added() { return fixture.named("addNote").map(c => c.slice(1)) }

        function test_painting_puts_notes_in_the_cells_the_pointer_enters() {
            mousePress(grid, 85, 30)
            mouseMove(grid, 88, 31)
            mouseMove(grid, 95, 31)
            mouseRelease(grid, 95, 31)
            compare(added(), [[126, 1, 1, 100], [126, 1.25, 1, 100]])
            compare(fixture.named("beginNoteGesture").length, 1)
            compare(fixture.named("endNoteGesture").length, 1, "the painted notes are one undo step")
        }

        // However far the pointer went between two moves (a fast drag, moves merged by a busy window),
        // every cell on its way gets a note: the same notes as a drag a pixel at a time.
        function test_a_fast_drag_paints_every_cell_it_crosses() {
            const drag = (points) => {
                fixture.setUp([])
                mousePress(grid, points[0][0], points[0][1])
                for (const [x, y] of points.slice(1)) mouseMove(grid, x, y, -1, Qt.LeftButton)
                mouseRelease(grid, points[points.length - 1][0], points[points.length - 1][1])
                return added()
            }
            const slowly = (x0, y0, x1, y1) => {
                const n = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0))
                return Array.from({ length: n + 1 }, (_, i) => [x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n])
            }
            const cases = [
                { snap: true, from: [10, 30], to: [810, 30], notes: 41 },    // a note a quarter beat
                { snap: false, from: [10, 30], to: [635, 30], notes: 626 },  // a note a pixel
                { snap: true, from: [10, 5], to: [410, 405], notes: 41 },    // 20 columns and 20 rows in turn
            ]
            for (const c of cases) {
                panel.snapEnabled = c.snap
                const fast = drag([c.from, c.to])
                compare(fast.length, c.notes, JSON.stringify(c))
                compare(fast, drag(slowly(c.from[0], c.from[1], c.to[0], c.to[1])), JSON.stringify(c))
            }
        }

        function test_painted_starts_and_lengths() {
            const cases = [
                { snap: false, division: 16, x: 100, start: 1.25, length: 1 },
                { snap: true, division: 1, x: 100, start: 0, length: 4 },    // a real length, never 0
                { snap: true, division: 6, x: 60, start: 2 / 3, length: 4 / 3 },
            ]
            for (const c of cases) {
                fixture.setUp([])
                panel.snapEnabled = c.snap
                panel.snapDivision = c.division
                mouseClick(grid, c.x, 5)
                const note = added()[0]
                fuzzyCompare(note[1], c.start, 1e-6, JSON.stringify(c))
                fuzzyCompare(note[2], c.length, 1e-6, JSON.stringify(c))
                compare(note[0], 127)
            }
        }

        function test_scrolled_painting_and_scale_snap() {
            panel.scrollY = 20 * (127 - 61)         // row 0 of the view is pitch 61
            panel.snapToScale = true
            panel.scaleName = "Pentatônica Maior"
            mouseClick(grid, 10, 5)
            compare(added()[0][0], 60, "C# goes to the C below")
            panel.scaleName = "Tons Inteiros"
            panel.scrollY = 20 * (127 - 65)
            mouseClick(grid, 200, 5)
            compare(added()[1][0], 64, "F is not in the whole-tone scale")
        }

        function test_marquee_reports_content_rectangle_either_way() {
            panel.scrollX = 40
            panel.scrollY = 10
            mousePress(grid, 200, 100, Qt.LeftButton, Qt.ShiftModifier)
            mouseMove(grid, 120, 40, -1, Qt.LeftButton, Qt.ShiftModifier)
            const marquee = findChild(grid, "marquee")
            verify(marquee.visible)
            compare([marquee.x, marquee.y, marquee.width, marquee.height], [120, 40, 80, 60])
            mouseRelease(grid, 120, 40, Qt.LeftButton, Qt.ShiftModifier)
            compare(fixture.named("selectNotesInRect"), [["selectNotesInRect", 160, 50, 240, 110, 80, 20, 127]])
            verify(!marquee.visible)
            compare(added(), [], "a marquee paints nothing")
        }

        property Item blocks: findChild(grid, "noteBlocks")

        function test_move_and_resize_go_on_across_republished_notes() {
            fixture.setUp([{ pitch: 120, start: 1, length: 1 }, { pitch: 118, start: 3, length: 1 }])
            const r = NoteDrawingProbe.rect(blocks, 1)
            compare([r.x, r.y, r.width, r.height], [80, 140, 80, 20])
            mousePress(blocks, 100, 150)
            for (let dx = 5; dx <= 60; dx += 5) mouseMove(blocks, 100 + dx, 150)
            mouseRelease(blocks, 160, 150)
            compare(fixture.note(1).start, 1.75, "60 px right of 1.0 at 80 px a beat, in quarter beats")
            const moves = fixture.named("setNoteStart")
            compare(moves.length, 12, "every move of the drag, each after the notes were republished")
            verify(moves.every(c => c[1] === 1), "all for the pressed note")
            const starts = moves.map(c => c[2])
            verify(starts.every((s, i) => i === 0 || s >= starts[i - 1]), "never back: " + starts)
            compare(NoteDrawingProbe.rect(blocks, 1).x, 140, "the block stands where its note went")

            mouseMove(blocks, 218, 150)
            mousePress(blocks, 218, 150)
            mouseMove(blocks, 218 - 1000, 150)
            mouseRelease(blocks, 218 - 1000, 150)
            compare(fixture.note(1).length, 0.25, "never under a quarter beat")
            compare(fixture.named("beginNoteGesture").length, 2)
            compare(fixture.named("endNoteGesture").length, 2)
            compare(fixture.named("selectNote"), [["selectNote", 1], ["selectNote", 1]])
        }

        function test_block_presses_select_toggle_and_delete() {
            fixture.setUp([{ pitch: 120, start: 1, length: 1, velocity: 64 }, { pitch: 120, start: 1.5, length: 1 }])
            mouseClick(blocks, 90, 150, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(blocks, 90, 150, Qt.RightButton)
            mouseClick(blocks, 130, 150, Qt.RightButton)    // where both lie: the later, drawn over the first
            compare(fixture.calls.map(c => c.slice(0, 2)), [["toggleNoteSelection", 1], ["deleteNote", 1], ["deleteNote", 2]])
            compare(added(), [], "a press on a block paints nothing")
            mouseClick(blocks, 250, 150)
            compare(added().length, 1, "a press beside the blocks reaches the grid and paints")
            fixture.setUp([{ pitch: 120, start: 1, length: 0.05 }])
            compare(NoteDrawingProbe.rect(blocks, 1).width, 6)
            mouseClick(blocks, 85, 150, Qt.RightButton)
            compare(fixture.named("deleteNote"), [["deleteNote", 1]], "the least block is 6 px to grab")
        }

        // The blocks and bars follow the scroll, and only the selected note has an editor.
        function test_blocks_follow_the_view_and_the_selected_note_has_the_editor() {
            fixture.setUp([{ pitch: 120, start: 1, length: 1 }, { pitch: 120, start: 200, length: 1 },
                           { pitch: 10, start: 1, length: 1 }])
            const bars = findChild(panel, "velocityBars")
            const editors = findChild(panel, "editorRows")
            compare([NoteDrawingProbe.count(blocks), NoteDrawingProbe.count(bars), editors.count], [3, 3, 0])
            panel.scrollX = 200 * 80 - 100
            compare([NoteDrawingProbe.rect(blocks, 2).x, NoteDrawingProbe.rect(bars, 2).x], [100, 100])
            mouseClick(blocks, 110, 150)
            compare(fixture.named("selectNote"), [["selectNote", 2]], "the note scrolled into view is pressed")
            compare(added(), [])
            panel.scrollX = 0
            PianoRollState.selectedNote = 3
            const ids = (repeater) => Array.from({ length: repeater.count }, (_, i) => repeater.itemAt(i).noteId)
            compare(ids(editors), [3])
            panel.scrollY = 20 * (127 - 20)
            compare(NoteDrawingProbe.rect(blocks, 3).y, 20 * 10)
            PianoRollState.selectedNote = -1
            compare(editors.count, 0)
        }

        function wheel(item, x, y, dx, dy, modifiers) {
            mouseWheel(item, x, y, dx, dy, Qt.NoButton, modifiers)
        }

        function test_wheel_scrolls_and_zooms_alike_over_blocks_and_grid() {
            wheel(grid, 300, 100, 0, -120, Qt.NoModifier)     // one notch towards the user: 30 px down
            compare(panel.scrollY, 30)
            wheel(grid, 300, 100, 0, 120, Qt.NoModifier)
            wheel(grid, 300, 100, 0, 120, Qt.NoModifier)
            compare(panel.scrollY, 0, "never above the top")
            wheel(grid, 300, 100, 0, -120, Qt.ControlModifier)
            compare([panel.beatWidth, panel.rowHeight], [88, 22])
            wheel(grid, 300, 100, 0, 120, Qt.ControlModifier)
            compare([panel.beatWidth, panel.rowHeight].map(v => Math.fround(v)), [Math.fround(88 * 0.9), Math.fround(22 * 0.9)])
            for (let i = 0; i < 20; ++i) wheel(grid, 300, 100, 0, 120, Qt.ControlModifier)
            compare([panel.beatWidth, panel.rowHeight], [24, 12])

            panel.beatWidth = 80
            panel.rowHeight = 20
            fixture.setUp([{ pitch: 120, start: 0, length: 4 }])
            const over = () => { const r = NoteDrawingProbe.rect(blocks, 1); return [r.x + 100, r.y + 10] }
            wheel(blocks, ...over(), 0, -120, Qt.NoModifier)
            compare(panel.scrollY, 30, "the same step over a block")
            wheel(blocks, ...over(), -120, 0, Qt.ShiftModifier)
            compare(panel.scrollX, 30)
            wheel(blocks, ...over(), 0, -120, Qt.ControlModifier)
            compare(panel.beatWidth, 88)
            compare(added(), [], "a wheel turn paints nothing")
        }
    }
}

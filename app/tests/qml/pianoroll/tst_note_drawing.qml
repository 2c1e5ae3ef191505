import QtQuick
import QtTest
import Zorvi

// What the note grid and the velocity lane put on screen, pixel by pixel: each block's fill and border
// as opaque as its note is loud, over whatever lies behind it (the same spot grabbed without notes), the
// selected note's lighter fill and text-coloured border, and the velocity bars in their bands with the
// selected bar in the accent colour and outlined.
Item {
    id: root
    width: 1000
    height: 600

    PianoRollFixture { id: fixture }
    PianoRollPanel { id: panel; width: 1000; height: 600 }

    TestCase {
        name: "NoteDrawing"
        when: windowShown

        property Item grid: findChild(panel, "noteGrid")
        property Item lane: findChild(panel, "velocityRow")

        // Loud, plain and quiet notes: a block 80 × 20 at content (80, 140), one 160 × 20 at (240, 180)
        // and one 40 × 20 at (480, 100); none scrolled.
        readonly property var notes: [{ pitch: 120, start: 1, length: 1, velocity: 127 },
                                      { pitch: 118, start: 3, length: 2, velocity: 64 },
                                      { pitch: 122, start: 6, length: 0.5, velocity: 0 }]

        function init() {
            panel.beatWidth = 80
            panel.rowHeight = 20
            panel.scrollX = 0
            panel.scrollY = 0
        }

        function near(actual, expected, what) {
            const close = (a, b) => Math.abs(a - b) <= 2.5 / 255
            verify(close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b),
                   what + ": " + actual + " is not " + expected)
        }
        function over(top, alpha, under) {
            return Qt.rgba(top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
                           top.b * alpha + under.b * (1 - alpha), 1)
        }
        // The grid and the lane as drawn with `selected` selected: [empty grid, grid, empty lane, lane].
        function grabs(selected) {
            fixture.setUp([])
            const emptyGrid = grabImage(grid)
            const emptyLane = grabImage(lane)
            fixture.setUp(notes)
            PianoRollState.selectedNote = selected
            PianoRollState.selectedNotes = selected >= 0 ? [selected] : []
            // The inspector beside a selection narrows the grid; both grabs are of the same grid.
            return [emptyGrid, grabImage(grid), emptyLane, grabImage(lane)]
        }

        function test_blocks_fill_and_border_as_loud_as_their_note() {
            const [empty, drawn] = grabs(-1)
            const cases = [
                // x, y in the grid, what is drawn there, the note's velocity
                { x: 140, y: 150, colour: Qt.lighter(Theme.green, 1.05), velocity: 127, what: "loud fill" },
                { x: 140, y: 140, colour: Qt.darker(Theme.green, 1.25), velocity: 127, what: "loud top border" },
                { x: 80, y: 150, colour: Qt.darker(Theme.green, 1.25), velocity: 127, what: "loud left border" },
                { x: 159, y: 150, colour: Qt.darker(Theme.green, 1.25), velocity: 127, what: "loud right border" },
                { x: 140, y: 159, colour: Qt.darker(Theme.green, 1.25), velocity: 127, what: "loud bottom border" },
                { x: 380, y: 190, colour: Qt.lighter(Theme.green, 1.05), velocity: 64, what: "plain fill" },
                { x: 380, y: 199, colour: Qt.darker(Theme.green, 1.25), velocity: 64, what: "plain bottom border" },
                { x: 510, y: 110, colour: Qt.lighter(Theme.green, 1.05), velocity: 0, what: "silent fill" },
            ]
            for (const c of cases)
                near(drawn.pixel(c.x, c.y), over(c.colour, 0.65 + 0.35 * c.velocity / 127, empty.pixel(c.x, c.y)), c.what)
            near(drawn.pixel(170, 150), empty.pixel(170, 150), "nothing beside a block")
            near(drawn.pixel(140, 161), empty.pixel(140, 161), "nothing under a block")
        }

        function test_the_selected_block_is_lighter_with_a_text_border() {
            const [empty, drawn] = grabs(2)
            const alpha = 0.65 + 0.35 * 64 / 127
            near(drawn.pixel(380, 190), over(Qt.lighter(Theme.green, 1.25), alpha, empty.pixel(380, 190)), "selected fill")
            near(drawn.pixel(380, 180), over(Theme.text, alpha, empty.pixel(380, 180)), "selected top border")
            near(drawn.pixel(240, 190), over(Theme.text, alpha, empty.pixel(240, 190)), "selected left border")
            near(drawn.pixel(140, 150), over(Qt.lighter(Theme.green, 1.05), 1, empty.pixel(140, 150)), "the others stay plain")
        }

        // Notes selected together (a Control-click, a marquee) are drawn as selected, as the inspector and
        // Delete act on them; the note left out of them stays plain.
        function test_notes_selected_together_are_drawn_selected() {
            const [empty, drawn, emptyLane] = grabs(-1)
            PianoRollState.selectedNotes = [1, 2]
            const blocks = grabImage(grid)
            const bars = grabImage(lane)
            const alpha = 0.65 + 0.35 * 64 / 127
            near(blocks.pixel(140, 150), over(Qt.lighter(Theme.green, 1.25), 1, empty.pixel(140, 150)), "first fill")
            near(blocks.pixel(380, 190), over(Qt.lighter(Theme.green, 1.25), alpha, empty.pixel(380, 190)), "second fill")
            near(blocks.pixel(510, 110), drawn.pixel(510, 110), "the third stays plain")
            near(bars.pixel(380, 65), Theme.accent, "the second bar's fill")
            near(bars.pixel(120, 60), Theme.accent, "the first bar's fill")
            PianoRollState.selectedNotes = []
            near(grabImage(grid).pixel(140, 150), drawn.pixel(140, 150), "plain again once let go")
        }

        function test_velocity_bars_by_band_and_selection() {
            const [, , empty, drawn] = grabs(2)
            const v = Theme.greenAlt
            const bright = Qt.hsva(v.hsvHue, v.hsvSaturation, Math.min(1, v.hsvValue * 1.1), 1)
            const dark = Qt.hsva(v.hsvHue, v.hsvSaturation, v.hsvValue / 1.25, 1)
            // Bars on the baseline at y 78: 127 from y 20 (the header above it), 64 from 48.8, 0 two px high.
            near(drawn.pixel(120, 60), bright, "127: brighter")
            near(drawn.pixel(120, 21), over(Theme.text, 0.55, bright), "its top strip")
            near(drawn.pixel(380, 65), Theme.accent, "the selected bar's fill")
            near(drawn.pixel(240, 65), Theme.text, "the selected bar's outline")
            near(drawn.pixel(399, 65), Theme.text, "its right-hand outline")
            near(drawn.pixel(500, 77), over(Theme.text, 0.55, dark), "0: the least bar, all top strip")
            near(drawn.pixel(500, 70), empty.pixel(500, 70), "nothing above the least bar")
            PianoRollState.selectedNote = 1
            PianoRollState.selectedNotes = [1]
            near(grabImage(lane).pixel(380, 65), v, "64: plain once not selected")
        }

        // A group selection that changes while the inspector stays open (nothing repaints the whole
        // grid then): the note that left it is drawn plain again, the one that joined it selected,
        // whichever of the two selection properties is written first, and whether or not the one
        // selected note changes with it.
        function test_a_note_leaving_a_group_selection_is_drawn_plain_again() {
            const cases = [{ note: 1, then: 2, listFirst: true }, { note: 1, then: 2, listFirst: false },
                           { note: 2, then: 2, listFirst: true }]
            for (const c of cases) {
                const [empty, drawn, , bars] = grabs(-1)
                const select = (note, notes) => {
                    if (c.listFirst) PianoRollState.selectedNotes = notes
                    PianoRollState.selectedNote = note
                    if (!c.listFirst) PianoRollState.selectedNotes = notes
                }
                select(c.note, [1, 2])
                near(grabImage(grid).pixel(140, 150), over(Qt.lighter(Theme.green, 1.25), 1, empty.pixel(140, 150)),
                     "the first block selected" + JSON.stringify(c))
                grabImage(lane)
                select(c.then, [2, 3])
                const blocks = grabImage(grid)
                const lanes = grabImage(lane)
                const what = " " + JSON.stringify(c)
                near(blocks.pixel(140, 150), drawn.pixel(140, 150), "the block that left" + what)
                near(lanes.pixel(120, 60), bars.pixel(120, 60), "the bar that left" + what)
                near(blocks.pixel(510, 110), over(Qt.lighter(Theme.green, 1.25), 0.65, empty.pixel(510, 110)),
                     "the block that joined" + what)
                near(lanes.pixel(500, 77), Theme.text, "the bar that joined" + what)
            }
        }

        // A selection that opens the inspector repaints a note or two and narrows the grid in the same
        // frame: every block is still drawn after it.
        function test_every_block_stays_drawn_when_the_grid_narrows_as_a_note_is_selected() {
            fixture.setUp([])
            const empty = grabImage(grid)
            fixture.setUp(Array.from({ length: 30 }, (_, i) => ({ pitch: 126, start: i * 0.25, length: 1 })))
            grabImage(grid)
            PianoRollState.selectedNote = 3
            grabImage(grid)
            PianoRollState.selectedNote = 20
            const drawn = grabImage(grid)
            const missing = []
            for (let i = 0; i < 30; ++i) {
                const x = i * 20 + 10
                if (Qt.colorEqual(drawn.pixel(x, 30), empty.pixel(x, 30))) missing.push(i)
            }
            compare(missing, [], "blocks not drawn")
        }
    }
}

import QtQuick
import QtTest
import Zorvi
import Zorvi.markup

TestCase {
    name: "BoxLayout"

    function spansOf(spans) {
        return spans.map(s => [Math.round(s.pos * 1000) / 1000, Math.round(s.size * 1000) / 1000])
    }

    // The sound panel's row, as a panel writes it.
    readonly property var soundRow: [
        { fixed: 18 }, { fixed: 1, stretch: 1 }, { min: 353, preferred: 353, stretch: 5 },
        { fixed: 1, stretch: 1 }, { min: 89, stretch: 2 }
    ]

    function test_solves_a_row_from_javascript_cells() {
        compare(spansOf(BoxLayout.solve(soundRow, 1190, 3, 8, 8, BoxLayout.Stretch)),
                [[8, 18], [29, 1], [33, 853], [889, 1], [893, 289]])
        // Defaults: no spacing, no padding, stretch; a missing maximum is none, a missing preferred the minimum.
        compare(spansOf(BoxLayout.solve([{ min: 10, stretch: 1 }, { min: 10, max: 20, stretch: 3 }], 100)),
                [[0, 80], [80, 20]])
        compare(spansOf(BoxLayout.solve([{ fixed: 45 }, { fixed: 55 }, { fixed: 48 }, { fixed: 48 }], 300, 3, 0, 0,
                                        BoxLayout.SpaceBetween)),
                [[0, 45], [79.667, 55], [169.333, 48], [252, 48]])
        compare(spansOf(BoxLayout.solve([{ fixed: 52, stretch: 1 }, { fixed: 8 }], 90, 5, 0, 0, BoxLayout.Center)),
                [[12.5, 52], [69.5, 8]])
        compare(BoxLayout.solve([], 100).length, 0)
    }

    function test_places_across_and_reports_upwards() {
        const knob = BoxLayout.cross({ fixed: 26 }, 32)
        compare([knob.pos, knob.size], [3, 26])
        const stretched = BoxLayout.cross({ min: 0, preferred: 10, max: 20 }, 50, 0, 0, BoxLayout.Stretch)
        compare([stretched.pos, stretched.size], [0, 20])

        const row = BoxLayout.info(soundRow, 3, 8, 8)
        compare([row.min, row.preferred, row.max, row.stretch], [490, 490, Infinity, 9])
        compare(BoxLayout.info([{ fixed: 14 }, { fixed: 14 }], 4, 0, 0, BoxLayout.Stretch).max, 32)
        compare(BoxLayout.info([{ fixed: 14 }, { fixed: 14 }], 4, 0, 0, BoxLayout.Center).max, Infinity)
        // What info reports serves as a cell of the parent layout.
        compare(spansOf(BoxLayout.solve([row, { fixed: 10 }], 600)), [[0, 590], [590, 10]])
    }
}

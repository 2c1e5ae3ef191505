import QtQuick
import QtTest
import Zorvi

// The six edit tools: placement, looks, and one report per click.
Item {
    width: 300
    height: 60

    ToolPalette { id: palette; x: 10; y: 10; width: 200 }
    SignalSpy { id: changes; target: palette; signalName: "toolChanged" }

    TestCase {
        name: "ToolPalette"
        when: windowShown

        readonly property var names: ["select", "slice", "glue", "stretch", "draw", "erase"]

        function init() {
            Theme.themeIndex = 0
            palette.width = 200
            palette.activeTool = 0
            changes.clear()
        }

        function tool(i) { const b = findChild(palette, "tool-" + names[i]); verify(b); return b }
        function same(a, b) { return Qt.colorEqual(a, b) }

        function test_buttons_stand_centred_or_from_the_left() {
            compare(names.map((n, i) => tool(i).x), [41, 61, 81, 101, 121, 141])
            compare(tool(0).y, 1)
            palette.width = 100
            compare(names.map((n, i) => tool(i).x), [4, 24, 44, 64, 84, 104], "too narrow: from 4 px, past the edge")
        }

        function test_selected_look() {
            verify(same(tool(0).faceColor, Theme.alert))
            verify(same(tool(0).tint, Theme.white))
            compare(tool(0).icon, "tool-select-active")
            for (let i = 1; i < 6; ++i) {
                verify(same(tool(i).faceColor, Theme.border))
                verify(same(tool(i).tint, Theme.text))
                compare(tool(i).icon, "tool-" + names[i])
            }
            compare(changes.count, 0, "nothing reported at start")
        }

        function test_a_click_chooses_and_reports_once() {
            mousePress(tool(1))
            verify(same(tool(1).tint, Theme.accentLight), "held: the accent tint")
            mouseRelease(tool(1))
            compare(palette.activeTool, 1)
            compare(changes.count, 1)
            compare(changes.signalArguments[0][0], 1)
            verify(same(tool(1).faceColor, Theme.alert))
            compare(tool(1).icon, "tool-slice-active")
            compare(tool(0).icon, "tool-select")
            verify(same(tool(0).tint, Theme.text))

            mousePress(tool(1))
            verify(same(tool(1).faceColor, Theme.border), "the chosen tool held shows its idle background")
            verify(same(tool(1).tint, Theme.white))
            mouseRelease(tool(1))
            compare(changes.count, 2, "choosing it again reports again")

            mousePress(tool(4))
            mouseMove(palette, 190, 40)
            mouseRelease(palette, 190, 40)
            compare(palette.activeTool, 1, "released outside: nothing chosen")
            compare(changes.count, 2)
        }

        function test_theme_changes_recolour_every_button() {
            palette.activeTool = 2
            Theme.themeIndex = 6
            verify(same(tool(2).faceColor, Theme.alert))
            verify(same(tool(0).tint, Theme.text))
            verify(same(tool(0).faceColor, Theme.border))
            compare(palette.activeTool, 2)
        }
    }
}

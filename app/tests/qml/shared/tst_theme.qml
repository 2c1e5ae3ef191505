import QtQuick
import QtTest
import Zorvi

// Theme and Palettes: the index clamps, every colour follows it, and the palette wraps.
Item {
    width: 100
    height: 100

    Rectangle { id: swatch; color: Theme.accent }

    TestCase {
        name: "Theme"

        readonly property var colourNames: [
            "accent", "accentLight", "accentVivid", "background", "surface", "highlight", "green",
            "alert", "red", "gridLine", "gridLineFaint", "greenAlt", "textOnAccent", "white",
            "danger", "inset", "border", "gridLineSoft", "textMuted", "text", "amber"]

        // Each colour's value in "Studio Dark" and in "Paper": together they tell every list
        // apart (alert and danger are the same list), so a list put under the wrong name shows.
        readonly property var darkAndPaper: ({
            accent: ["#00C853", "#00C853"], accentLight: ["#09F664", "#09F664"],
            accentVivid: ["#10F100", "#52BA46"], background: ["#313131", "#B8B8B8"],
            surface: ["#3D3D3D", "#D2D2D2"], highlight: ["#00C853", "#E0AA2A"],
            green: ["#6FA86B", "#52BA46"], alert: ["#DC143C", "#DC143C"], red: ["#C80014", "#FF4032"],
            gridLine: ["#757575", "#D6D6D6"], gridLineFaint: ["#454545", "#EFEFEF"],
            greenAlt: ["#6FA86B", "#00A35C"], textOnAccent: ["#333333", "#1E1E1E"],
            white: ["#FFFFFF", "#FFFFFF"], danger: ["#DC143C", "#DC143C"], inset: ["#242424", "#C6C6C6"],
            border: ["#555555", "#A8A8A8"], gridLineSoft: ["#424242", "#ABABAB"],
            textMuted: ["#B0B0B0", "#3C3C3C"], text: ["#E8E8E8", "#1E1E1E"], amber: ["#F2B021", "#C77D02"]
        })

        function cleanup() { Theme.themeIndex = 0 }

        function test_index_is_clamped_to_the_seven_themes_data() {
            return [
                { tag: "-1", index: -1, clamped: 0 }, { tag: "-100000", index: -100000, clamped: 0 },
                { tag: "3", index: 3, clamped: 3 }, { tag: "6", index: 6, clamped: 6 },
                { tag: "7", index: 7, clamped: 6 }, { tag: "2147483647", index: 2147483647, clamped: 6 },
            ]
        }

        function test_index_is_clamped_to_the_seven_themes(data) {
            Theme.themeIndex = data.index
            compare(Theme.clampedIndex, data.clamped)
            compare(Theme.background, Qt.color(Theme.backgroundByTheme[data.clamped]))
        }

        function test_every_colour_takes_the_selected_themes_entry() {
            for (const name of colourNames)
                compare(Theme[name + "ByTheme"].length, 7, name)
            for (let index = 0; index < 7; ++index) {
                Theme.themeIndex = index
                for (const name of colourNames)
                    compare(Theme[name], Qt.color(Theme[name + "ByTheme"][index]), name + " in theme " + index)
            }
        }

        function test_lists_hold_their_own_colours() {
            for (const name of colourNames) {
                compare(Theme[name + "ByTheme"][0].toUpperCase(), darkAndPaper[name][0], name)
                compare(Theme[name + "ByTheme"][6].toUpperCase(), darkAndPaper[name][1], name)
            }
            // Themes 1 to 5 in two colours that change with every theme.
            compare(Theme.accentByTheme, ["#00C853", "#4FA8FF", "#B85CFF", "#A8FF00", "#FF9F43", "#2EC4B6", "#00C853"])
            compare(Theme.backgroundByTheme, ["#313131", "#161A21", "#191722", "#14160E", "#211A12", "#0F1E21", "#B8B8B8"])
        }

        function test_look_alikes_differ_only_where_they_should() {
            for (let index = 0; index < 7; ++index) {
                Theme.themeIndex = index
                compare(Theme.alert, Qt.color("#DC143C"))
                compare(Theme.danger, Qt.color("#DC143C"))
                compare(Theme.white, Qt.color("#FFFFFF"))
                compare(Theme.accent === Theme.highlight, index !== 6, "accent/highlight " + index)
                compare(Theme.green === Theme.greenAlt, index !== 6, "green/greenAlt " + index)
            }
        }

        function test_a_bound_view_recolours_with_the_theme() {
            Theme.themeIndex = 4
            compare(swatch.color, Qt.color("#FF9F43"))
            Theme.themeIndex = 7
            compare(swatch.color, Qt.color("#00C853"))
        }

        function test_palette_data() {
            return [
                { tag: "0", index: 0, colour: "#6FA86B" }, { tag: "9", index: 9, colour: "#8FD14F" },
                { tag: "10", index: 10, colour: "#3FA34D" }, { tag: "19", index: 19, colour: "#7A93A8" },
                { tag: "20 wraps", index: 20, colour: "#6FA86B" }, { tag: "41 wraps", index: 41, colour: "#4F8AE0" },
            ]
        }

        function test_palette(data) {
            compare(Palettes.palette.length, 20)
            compare(Palettes.palette, Palettes.paletteRow1.concat(Palettes.paletteRow2))
            compare(Palettes.colorAt(data.index), Qt.color(data.colour))
        }
    }
}

pragma Singleton
import QtQuick
import "Num.js" as Num

// The colour theme of one window: 21 named colours, each the entry of its seven-colour list at
// the selected theme (0 "Studio Dark", 1 "Midnight Blue", 2 "Violeta Zorvi", 3 "Volt",
// 4 "Sunset", 5 "Ocean Teal", 6 "Paper", the one light theme). Views bind to these colours and
// never copy them, so changing `themeIndex` recolours every view and pop-up of the window.
QtObject {
    // Views that treat "Paper" apart compare this raw index with 6.
    property int themeIndex: 0
    readonly property int clampedIndex: Num.toInt(Math.min(Math.max(themeIndex, 0), backgroundByTheme.length - 1))

    readonly property color accent: pick(accentByTheme, clampedIndex)
    readonly property color accentLight: pick(accentLightByTheme, clampedIndex)
    readonly property color accentVivid: pick(accentVividByTheme, clampedIndex)
    readonly property color background: pick(backgroundByTheme, clampedIndex)
    readonly property color surface: pick(surfaceByTheme, clampedIndex)
    readonly property color highlight: pick(highlightByTheme, clampedIndex)
    readonly property color green: pick(greenByTheme, clampedIndex)
    readonly property color alert: pick(alertByTheme, clampedIndex)
    readonly property color red: pick(redByTheme, clampedIndex)
    readonly property color gridLine: pick(gridLineByTheme, clampedIndex)
    readonly property color gridLineFaint: pick(gridLineFaintByTheme, clampedIndex)
    readonly property color greenAlt: pick(greenAltByTheme, clampedIndex)
    readonly property color textOnAccent: pick(textOnAccentByTheme, clampedIndex)
    readonly property color white: pick(whiteByTheme, clampedIndex)
    readonly property color danger: pick(dangerByTheme, clampedIndex)
    readonly property color inset: pick(insetByTheme, clampedIndex)
    readonly property color border: pick(borderByTheme, clampedIndex)
    readonly property color gridLineSoft: pick(gridLineSoftByTheme, clampedIndex)
    readonly property color textMuted: pick(textMutedByTheme, clampedIndex)
    readonly property color text: pick(textByTheme, clampedIndex)
    readonly property color amber: pick(amberByTheme, clampedIndex)

    //                                 0 Studio   1 Midnight 2 Violeta  3 Volt     4 Sunset   5 Ocean    6 Paper
    readonly property var accentByTheme:        ["#00C853", "#4FA8FF", "#B85CFF", "#A8FF00", "#FF9F43", "#2EC4B6", "#00C853"]
    readonly property var accentLightByTheme:   ["#09F664", "#76BFFF", "#CE8AFF", "#C4FF4D", "#FFB66D", "#5AD9CC", "#09F664"]
    readonly property var accentVividByTheme:   ["#10F100", "#4FA8FF", "#B85CFF", "#A8FF00", "#FF9F43", "#2EC4B6", "#52BA46"]
    readonly property var backgroundByTheme:    ["#313131", "#161A21", "#191722", "#14160E", "#211A12", "#0F1E21", "#B8B8B8"]
    readonly property var surfaceByTheme:       ["#3D3D3D", "#33404F", "#3C3350", "#383F2C", "#4A3A26", "#2C4247", "#D2D2D2"]
    readonly property var highlightByTheme:     ["#00C853", "#4FA8FF", "#B85CFF", "#A8FF00", "#FF9F43", "#2EC4B6", "#E0AA2A"]
    readonly property var greenByTheme:         ["#6FA86B", "#6FA86B", "#6FA86B", "#8FC14F", "#8FAA6B", "#6FA86B", "#52BA46"]
    readonly property var alertByTheme:         ["#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C"]
    readonly property var redByTheme:           ["#C80014", "#C80014", "#C80014", "#C80014", "#C80014", "#C80014", "#FF4032"]
    readonly property var gridLineByTheme:      ["#757575", "#4A5A70", "#4A4466", "#4A4D3A", "#5A4E3A", "#3A5C66", "#D6D6D6"]
    readonly property var gridLineFaintByTheme: ["#454545", "#2A3645", "#2F2C42", "#2A2D24", "#3A3028", "#21363C", "#EFEFEF"]
    readonly property var greenAltByTheme:      ["#6FA86B", "#6FA86B", "#6FA86B", "#8FC14F", "#8FAA6B", "#6FA86B", "#00A35C"]
    readonly property var textOnAccentByTheme:  ["#333333", "#161A21", "#191722", "#14160E", "#211A12", "#0F1E21", "#1E1E1E"]
    readonly property var whiteByTheme:         ["#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"]
    readonly property var dangerByTheme:        ["#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C", "#DC143C"]
    readonly property var insetByTheme:         ["#242424", "#1D242E", "#221E2E", "#1C1F15", "#2A2117", "#15262A", "#C6C6C6"]
    readonly property var borderByTheme:        ["#555555", "#26303D", "#2D2740", "#262A1D", "#362A1B", "#1E3035", "#A8A8A8"]
    readonly property var gridLineSoftByTheme:  ["#424242", "#232D38", "#272334", "#20231A", "#30261F", "#192C31", "#ABABAB"]
    readonly property var textMutedByTheme:     ["#B0B0B0", "#8FA0B2", "#9A8FB0", "#9BA38A", "#B0A090", "#8FAAA6", "#3C3C3C"]
    readonly property var textByTheme:          ["#E8E8E8", "#E4ECF4", "#EDE6F5", "#F2F5E8", "#F5EDE2", "#E2F0EE", "#1E1E1E"]
    readonly property var amberByTheme:         ["#F2B021", "#F2B021", "#F2B021", "#F2B021", "#F2B021", "#F2B021", "#C77D02"]

    // A list without an entry at the index gives a fully transparent colour.
    function pick(list: var, index: int): color {
        return index >= 0 && index < list.length ? list[index] : "transparent"
    }
}

pragma Singleton
import QtQuick

// The fixed palette that tracks and clips take their colours from. A stored palette index i
// other than 0 draws with entry i mod 20 of `palette`; 0 means "no palette colour".
QtObject {
    readonly property var paletteRow2: ["#3FA34D", "#35B5E5", "#5A8FE0", "#5560D8", "#9B5CE0",
                                        "#D84FB2", "#E04F6F", "#A8744A", "#D8C04F", "#7A93A8"]
    readonly property var palette: paletteRow1.concat(paletteRow2)
    readonly property var paletteRow1: ["#6FA86B", "#4F8AE0", "#E0A94F", "#E05E5E", "#A060D8",
                                        "#E05EAA", "#3EC7B0", "#C0C050", "#E07A3E", "#8FD14F"]

    // The entry a palette index draws with, wrapping past the end (20 draws as 0).
    function colorAt(index: int): color {
        const n = palette.length
        return Qt.color(palette[((index % n) + n) % n])
    }
}

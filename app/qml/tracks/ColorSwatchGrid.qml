pragma ComponentBehavior: Bound
import QtQuick

// The twenty track colours in two rows of ten (197 × 45): colour index i in the first row, i + 10 in
// the second. Index 0 is "no colour of its own" and shows grey; the swatch of `selectedIndex` wears
// the ring (−1: none).
Rectangle {
    id: grid

    property color background: Theme.border
    property int selectedIndex: -1

    signal picked(int colorIndex)

    width: 197
    height: 45
    radius: 6
    color: background
    border.width: 1
    border.color: Theme.surface

    Repeater {
        model: 20
        ColorSwatch {
            required property int index
            objectName: "swatch" + index
            x: 5 + 19 * (index % 10)
            y: index < 10 ? 5 : 24
            colorIndex: index
            ringed: index === grid.selectedIndex
            color: index === 0 ? Theme.textMuted : (index < 10 ? Palettes.paletteRow1[index] : Palettes.paletteRow2[index - 10])
            onPicked: (colorIndex) => grid.picked(colorIndex)
        }
    }
}

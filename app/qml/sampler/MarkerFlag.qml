import QtQuick

// A marker's 7 × 10 tab hanging from the top of its line towards the other marker, rounded (radius 2)
// only at its outer bottom corner: a larger rounded rectangle cut to the tab, its other corners outside.
Item {
    id: flag

    property bool roundedRight: true

    width: 7
    height: 10
    clip: true

    Rectangle {
        x: flag.roundedRight ? -2 : 0
        y: -2
        width: 9
        height: 12
        radius: 2
        color: Theme.accent
    }
}

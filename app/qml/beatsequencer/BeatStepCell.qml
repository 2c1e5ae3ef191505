import QtQuick

// One step: a 24 × 24 square in a 28 × 28 box, filled in the row's colour while on, darker every
// other group of four while off, framed 2 px in the playhead colour while the playhead is on it.
Item {
    id: cell

    property color rowColor: Theme.accent
    property bool on: false
    property bool shaded: false
    property bool playing: false

    width: 28
    height: 28

    Rectangle {
        objectName: "square"
        x: 2
        y: 2
        width: 24
        height: 24
        radius: 5
        color: cell.on ? cell.rowColor : (cell.shaded ? Theme.background : Theme.border)
        border.width: cell.playing ? 2 : 1
        border.color: cell.playing ? Theme.danger : (cell.on ? cell.rowColor : Theme.surface)
    }
}

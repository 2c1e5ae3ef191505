import QtQuick

// The left column of the piano roll: a corner block level with the ruler, the keyboard level with the
// note grid, and a block level with the velocity lane. A key click previews its pitch.
Item {
    id: column

    property real rowHeight: 20
    property real scrollY: 0
    readonly property color lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.surface

    width: 58

    Rectangle {
        objectName: "cornerBlock"
        width: 58
        height: 26
        color: Theme.inset
        Rectangle { y: 25; width: 58; height: 1; color: column.lineColor }
        Rectangle { x: 57; width: 1; height: 26; color: column.lineColor }
    }
    PianoKeyboard {
        objectName: "keyboard"
        y: 26
        width: 58
        height: Math.max(0, column.height - 26 - 90)
        blackKeyWidth: 38
        keyboardWidth: 58
        rowHeight: column.rowHeight
        scrollY: column.scrollY
        onKeyClicked: (pitch) => PianoRollActions.previewNote(pitch)
    }
    Rectangle {
        objectName: "lowerBlock"
        y: column.height - 90
        width: 58
        height: 90
        color: Theme.border
        Rectangle { width: 58; height: 16; color: Theme.border }
        Rectangle { y: 15; width: 58; height: 1; color: column.lineColor }
        Rectangle { x: 57; width: 1; height: 90; color: column.lineColor }
        Rectangle { y: 89; width: 58; height: 1; color: column.lineColor }
    }
}

import QtQuick

// One sixteenth-step line of the note lanes: bar lines and beat lines stronger than the rest.
Rectangle {
    property int step: 0
    property bool paper: false

    width: 1
    color: paper ? Theme.background : step % 16 === 0 ? Theme.surface : step % 4 === 0 ? Theme.gridLine : Theme.gridLineFaint
}

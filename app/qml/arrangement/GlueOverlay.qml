import QtQuick

// Over the whole canvas while an edit tool other than select and slice is chosen: it shows the
// tool's cursor, and with the glue tool a press glues the clip under the pointer to the next one.
// Presses of the other tools go through to the clips and the canvas below it (the draw tool's
// gesture is the canvas's).
MouseArea {
    // The canvas's, bound by it.
    property int tool: 0
    property real scrollY: 0
    property real rowHeight: 64

    // A glue press at the view's point x on the track row `track` (fractional): the canvas glues the
    // clip there, if there is one.
    signal glueAsked(real track, real x)

    enabled: tool >= 2 && tool <= 5
    acceptedButtons: Qt.AllButtons
    cursorShape: tool === 3 ? Qt.SizeHorCursor : Qt.CrossCursor

    onPressed: (mouse) => {
        if (tool !== 2) {
            mouse.accepted = false
            return
        }
        glueAsked((mouse.y - (25 - scrollY)) / rowHeight, mouse.x)
    }
}

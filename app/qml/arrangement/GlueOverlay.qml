import QtQuick

// Over the whole canvas while an edit tool other than select and slice is chosen: it shows the
// tool's cursor, and with the glue tool a press glues the clip under the pointer to the next one.
// Presses of the other tools go through to the clips and the canvas below it (the draw tool's
// gesture is the canvas's).
MouseArea {
    property Item canvas: null

    enabled: canvas.tool >= 2 && canvas.tool <= 5
    acceptedButtons: Qt.AllButtons
    cursorShape: canvas.tool === 3 ? Qt.SizeHorCursor : Qt.CrossCursor

    onPressed: (mouse) => {
        if (canvas.tool !== 2) {
            mouse.accepted = false
            return
        }
        const track = (mouse.y - (25 - canvas.scrollY)) / canvas.rowHeight
        const clip = canvas.clipAt(track, mouse.x, canvas.scrollX, canvas.pxPerBeat)
        if (clip >= 0)
            canvas.glueClip(clip)
    }
}

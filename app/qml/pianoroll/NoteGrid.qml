import QtQuick
import Zorvi

// The piano roll's note grid: the lanes in a content layer scrolled by the panel, the notes' blocks
// over them, all under a touch area that paints notes (a plain left drag, one in every grid cell it passes)
// and draws the marquee (a Control or Shift drag); the blocks' item takes the wheel over the whole grid.
Rectangle {
    id: grid

    required property Item panel

    color: Theme.background
    clip: true

    // The view as the painting rule reads it.
    function paintGrid() {
        const p = panel
        return { beatWidth: p.beatWidth, rowHeight: p.rowHeight, scrollX: p.scrollX, scrollY: p.scrollY,
                 lowestNote: PianoRollState.lowestNote, highestNote: PianoRollState.highestNote,
                 snap: p.snapEnabled, division: p.snapDivision, snapToScale: p.snapToScale,
                 tonic: p.scaleTonic, scale: p.scaleName }
    }
    // Paints a note in every cell the pointer passed on its way from its last point to (x, y) (viewport
    // coordinates), however far it went between two moves.
    function paintTo(x: real, y: real) {
        const p = panel
        const cells = PianoRollRules.paintedCells(p.lastDrawnPoint.x, p.lastDrawnPoint.y, x, y, paintGrid(),
                                                  p.lastDrawnPitch, p.lastDrawnStart)
        p.lastDrawnPoint = Qt.point(x, y)
        if (cells.length === 0)
            return
        p.lastDrawnPitch = cells[cells.length - 1].pitch
        p.lastDrawnStart = cells[cells.length - 1].start
        const length = PianoRollRules.paintedLength(p.snapEnabled, p.snapDivision)
        for (const cell of cells)
            PianoRollActions.addNote(cell.pitch, cell.start, length, 100)
    }

    MouseArea {
        objectName: "gridTouch"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.CrossCursor
        onPressed: (mouse) => {
            const p = grid.panel
            if (mouse.button !== Qt.LeftButton)
                return
            if (mouse.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)) {
                p.marqueeActive = true
                p.marqueeStartX = p.marqueeEndX = mouse.x
                p.marqueeStartY = p.marqueeEndY = mouse.y
            } else {
                p.drawing = true
                p.lastDrawnPitch = -1
                p.lastDrawnStart = -1
                p.lastDrawnPoint = Qt.point(mouse.x, mouse.y)
                PianoRollActions.beginNoteGesture()
                grid.paintTo(mouse.x, mouse.y)
            }
        }
        onPositionChanged: (mouse) => {
            const p = grid.panel
            if (p.marqueeActive) {
                p.marqueeEndX = mouse.x
                p.marqueeEndY = mouse.y
            } else if (p.drawing) {
                grid.paintTo(mouse.x, mouse.y)
            }
        }
        onReleased: {
            const p = grid.panel
            if (p.marqueeActive)
                PianoRollActions.selectNotesInRect(Math.min(p.marqueeStartX, p.marqueeEndX) + p.scrollX,
                                                   Math.min(p.marqueeStartY, p.marqueeEndY) + p.scrollY,
                                                   Math.max(p.marqueeStartX, p.marqueeEndX) + p.scrollX,
                                                   Math.max(p.marqueeStartY, p.marqueeEndY) + p.scrollY,
                                                   p.beatWidth, p.rowHeight, PianoRollState.highestNote)
            if (p.drawing)
                PianoRollActions.endNoteGesture()
            p.drawing = false
            p.marqueeActive = false
        }
    }
    Item {
        objectName: "content"
        x: -grid.panel.scrollX
        y: -grid.panel.scrollY
        width: grid.panel.contentWidth
        height: grid.panel.contentHeight

        NoteLanes {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            beatWidth: grid.panel.beatWidth
            keyHeight: grid.panel.rowHeight
            scaleTonic: grid.panel.scaleTonic
            scaleName: grid.panel.scaleName
            highlightScale: grid.panel.highlightScale
        }
    }
    // Every note's block, drawn by one item over the view (a clip of thousands of notes in view is one
    // picture); its presses on a block select, toggle, delete, move and resize, the others reach the
    // touch area under it; its wheel turns scroll and zoom the view.
    NoteBlocks {
        objectName: "noteBlocks"
        width: grid.panel.drawingWidth
        height: grid.height
        notes: PianoRollState.notes
        selectedNote: PianoRollState.selectedNote
        selectedNotes: PianoRollState.selectedNotes
        beatWidth: grid.panel.beatWidth
        rowHeight: grid.panel.rowHeight
        scrollX: grid.panel.scrollX
        scrollY: grid.panel.scrollY
        highestNote: PianoRollState.highestNote
        noteColor: Theme.green
        textColor: Theme.text
        onDeleteRequested: (noteId) => PianoRollActions.deleteNote(noteId)
        onToggleRequested: (noteId) => PianoRollActions.toggleNoteSelection(noteId)
        onDragStarted: (noteId) => {
            PianoRollActions.beginNoteGesture()
            PianoRollActions.selectNote(noteId)
        }
        onStartDragged: (noteId, start) => PianoRollActions.setNoteStart(noteId, start)
        onLengthDragged: (noteId, length) => PianoRollActions.setNoteLength(noteId, length)
        onDragEnded: PianoRollActions.endNoteGesture()
        onZoomRequested: (factor) => grid.panel.zoom(factor)
        onScrollRequested: (dx, dy) => grid.panel.scrollBy(dx, dy)
    }
    Rectangle {
        objectName: "playhead"
        x: grid.panel.playheadX - 1 - grid.panel.scrollX
        width: 2
        height: grid.height
        color: Theme.danger
    }
    Rectangle {
        width: grid.width
        height: 1
        color: Theme.themeIndex === 6 ? Theme.background : Theme.surface
    }
    Rectangle {
        objectName: "marquee"
        visible: grid.panel.marqueeActive
        x: Math.min(grid.panel.marqueeStartX, grid.panel.marqueeEndX)
        y: Math.min(grid.panel.marqueeStartY, grid.panel.marqueeEndY)
        width: Math.abs(grid.panel.marqueeEndX - grid.panel.marqueeStartX)
        height: Math.abs(grid.panel.marqueeEndY - grid.panel.marqueeStartY)
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
        border.width: 1
        border.color: Theme.accent
    }
}

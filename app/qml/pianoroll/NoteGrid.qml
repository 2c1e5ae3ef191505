import QtQuick
import Zorvi.pianoroll

// The piano roll's note grid: the lanes in a content layer scrolled by the panel, the notes' blocks
// over them, all under a touch area that paints notes (a plain left drag, one in every grid cell it passes)
// and draws the marquee (a Control or Shift drag); the blocks' item takes the wheel over the whole grid.
Rectangle {
    id: grid

    // The view, bound by the panel.
    property real beatWidth: 80
    property real rowHeight: 20
    property real scrollX: 0
    property real scrollY: 0
    property real contentWidth: 0
    property real contentHeight: 0
    property real drawingWidth: 0
    property real playheadX: 0
    property bool snapEnabled: true
    property int snapDivision: 16
    property bool snapToScale: false
    property string scaleTonic: "C"
    property string scaleName: ""
    property bool highlightScale: false

    // A wheel turn asks the panel to zoom by `factor` or to scroll by (dx, dy).
    signal zoomAsked(real factor)
    signal scrollAsked(real dx, real dy)

    // The gesture's own state: the marquee's corners and the painting pointer.
    property bool marqueeActive: false
    property real marqueeStartX: 0
    property real marqueeStartY: 0
    property real marqueeEndX: 0
    property real marqueeEndY: 0
    property bool drawing: false
    property int lastDrawnPitch: 0
    property real lastDrawnStart: 0
    property point lastDrawnPoint      // where the painting pointer was last, in the grid's view

    color: Theme.background
    clip: true

    // The view as the painting rule reads it.
    function paintGrid() {
        return { beatWidth: beatWidth, rowHeight: rowHeight, scrollX: scrollX, scrollY: scrollY,
                 lowestNote: PianoRollState.lowestNote, highestNote: PianoRollState.highestNote,
                 snap: snapEnabled, division: snapDivision, snapToScale: snapToScale,
                 tonic: scaleTonic, scale: scaleName }
    }
    // Paints a note in every cell the pointer passed on its way from its last point to (x, y) (viewport
    // coordinates), however far it went between two moves.
    function paintTo(x: real, y: real) {
        const cells = PianoRollRules.paintedCells(lastDrawnPoint.x, lastDrawnPoint.y, x, y, paintGrid(),
                                                  lastDrawnPitch, lastDrawnStart)
        lastDrawnPoint = Qt.point(x, y)
        if (cells.length === 0)
            return
        lastDrawnPitch = cells[cells.length - 1].pitch
        lastDrawnStart = cells[cells.length - 1].start
        const length = PianoRollRules.paintedLength(snapEnabled, snapDivision)
        for (const cell of cells)
            PianoRollActions.addNote(cell.pitch, cell.start, length, 100)
    }

    MouseArea {
        objectName: "gridTouch"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.CrossCursor
        onPressed: (mouse) => {
            if (mouse.button !== Qt.LeftButton)
                return
            if (mouse.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)) {
                grid.marqueeActive = true
                grid.marqueeStartX = grid.marqueeEndX = mouse.x
                grid.marqueeStartY = grid.marqueeEndY = mouse.y
            } else {
                grid.drawing = true
                grid.lastDrawnPitch = -1
                grid.lastDrawnStart = -1
                grid.lastDrawnPoint = Qt.point(mouse.x, mouse.y)
                PianoRollActions.beginNoteGesture()
                grid.paintTo(mouse.x, mouse.y)
            }
        }
        onPositionChanged: (mouse) => {
            if (grid.marqueeActive) {
                grid.marqueeEndX = mouse.x
                grid.marqueeEndY = mouse.y
            } else if (grid.drawing) {
                grid.paintTo(mouse.x, mouse.y)
            }
        }
        onReleased: {
            if (grid.marqueeActive)
                PianoRollActions.selectNotesInRect(Math.min(grid.marqueeStartX, grid.marqueeEndX) + grid.scrollX,
                                                   Math.min(grid.marqueeStartY, grid.marqueeEndY) + grid.scrollY,
                                                   Math.max(grid.marqueeStartX, grid.marqueeEndX) + grid.scrollX,
                                                   Math.max(grid.marqueeStartY, grid.marqueeEndY) + grid.scrollY,
                                                   grid.beatWidth, grid.rowHeight, PianoRollState.highestNote)
            if (grid.drawing)
                PianoRollActions.endNoteGesture()
            grid.drawing = false
            grid.marqueeActive = false
        }
    }
    Item {
        objectName: "content"
        x: -grid.scrollX
        y: -grid.scrollY
        width: grid.contentWidth
        height: grid.contentHeight

        NoteLanes {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            beatWidth: grid.beatWidth
            keyHeight: grid.rowHeight
            scaleTonic: grid.scaleTonic
            scaleName: grid.scaleName
            highlightScale: grid.highlightScale
        }
    }
    // Every note's block, drawn by one item over the view (a clip of thousands of notes in view is one
    // picture); its presses on a block select, toggle, delete, move and resize, the others reach the
    // touch area under it; its wheel turns scroll and zoom the view.
    NoteBlocks {
        objectName: "noteBlocks"
        width: grid.drawingWidth
        height: grid.height
        notes: PianoRollState.notes
        selectedNote: PianoRollState.selectedNote
        selectedNotes: PianoRollState.selectedNotes
        beatWidth: grid.beatWidth
        rowHeight: grid.rowHeight
        scrollX: grid.scrollX
        scrollY: grid.scrollY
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
        onZoomRequested: (factor) => grid.zoomAsked(factor)
        onScrollRequested: (dx, dy) => grid.scrollAsked(dx, dy)
    }
    Rectangle {
        objectName: "playhead"
        x: grid.playheadX - 1 - grid.scrollX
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
        visible: grid.marqueeActive
        x: Math.min(grid.marqueeStartX, grid.marqueeEndX)
        y: Math.min(grid.marqueeStartY, grid.marqueeEndY)
        width: Math.abs(grid.marqueeEndX - grid.marqueeStartX)
        height: Math.abs(grid.marqueeEndY - grid.marqueeStartY)
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
        border.width: 1
        border.color: Theme.accent
    }
}

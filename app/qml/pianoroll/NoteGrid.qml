import QtQuick
import Zorvi

// The piano roll's note grid: the lanes in a content layer scrolled by the panel, the notes' blocks
// over them, all under a touch area that paints notes (a plain left drag, one per grid cell entered)
// and draws the marquee (a Control or Shift drag), and the wheel that scrolls and zooms.
Rectangle {
    id: grid

    required property Item panel

    color: Theme.background
    clip: true

    // Paints at most one note at a point of the grid (viewport coordinates).
    function drawNoteAt(x: real, y: real) {
        const p = panel
        const row = Math.floor((y + p.scrollY) / p.rowHeight)
        let pitch = Math.max(PianoRollState.lowestNote, Math.min(PianoRollState.highestNote, PianoRollState.highestNote - row))
        if (p.snapToScale)
            pitch = PianoRollRules.snapPitch(p.scaleTonic, p.scaleName, pitch, PianoRollState.lowestNote, PianoRollState.highestNote)
        const start = PianoRollRules.paintedStart((x + p.scrollX) / p.beatWidth, p.snapEnabled, p.snapDivision)
        if (Math.abs(pitch - p.lastDrawnPitch) < 0.000001 && Math.abs(start - p.lastDrawnStart) < 0.000001)
            return
        p.lastDrawnPitch = pitch
        p.lastDrawnStart = start
        PianoRollActions.addNote(pitch, start, PianoRollRules.paintedLength(p.snapEnabled, p.snapDivision), 100)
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
                PianoRollActions.beginNoteGesture()
                grid.drawNoteAt(mouse.x, mouse.y)
            }
        }
        onPositionChanged: (mouse) => {
            const p = grid.panel
            if (p.marqueeActive) {
                p.marqueeEndX = mouse.x
                p.marqueeEndY = mouse.y
            } else if (p.drawing) {
                grid.drawNoteAt(mouse.x, mouse.y)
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
        onWheel: (wheel) => {
            const p = grid.panel
            const d = p.wheelDelta(wheel)
            if (wheel.modifiers & Qt.ControlModifier) {
                const factor = PianoRollRules.zoomFactor(d.y)
                if (factor !== 1)
                    p.zoom(factor)
            } else if (wheel.modifiers & Qt.ShiftModifier) {
                p.scrollX = PianoRollRules.clampUpperFirst(p.scrollX - PianoRollRules.wheelStep(d.x), 0, p.maxScrollX)
            } else {
                p.scrollY = PianoRollRules.clampUpperFirst(p.scrollY - PianoRollRules.wheelStep(d.y), 0, p.maxScrollY)
            }
            wheel.accepted = true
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
    // touch area under it.
    NoteBlocks {
        objectName: "noteBlocks"
        width: grid.width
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

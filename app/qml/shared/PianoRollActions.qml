pragma Singleton
import QtQuick

// The piano roll's note edits: the panel raises them, the application handles them.
QtObject {
    signal deleteSelectedNotes()
    // The marquee in pixels of the note grid, with the grid's scale and the pitch of its top row.
    signal selectNotesInRect(real left, real top, real right, real bottom,
                             real pixelsPerBeat, real rowHeight, int topPitch)
    signal addNote(int pitch, real start, real length, int velocity)
    signal deleteNote(int noteId)
    signal setNoteStart(int noteId, real start)
    signal previewNote(int pitch)
    signal setNoteLength(int noteId, real length)
    signal selectNote(int noteId)
    signal toggleNoteSelection(int noteId)
    signal setNoteVelocity(int noteId, int velocity)
    signal clearNoteSelection(var noteIds)   // the ids that become the selection; [] clears it
    signal quantizeNotes(int grid)
    // Around a press-drag-release that edits notes (a block moved or resized, notes painted, a
    // velocity dragged): the edits in between reach the clip as one undo step.
    signal beginNoteGesture()
    signal endNoteGesture()
}

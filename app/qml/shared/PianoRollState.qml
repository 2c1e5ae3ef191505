pragma Singleton
import QtQuick

// The piano roll's grid, notes, selection and playhead, filled by the application. The list
// properties hold whatever the application assigns: a C++ list model or a list value.
QtObject {
    property var barNumbers: []      // 0 … bars - 1
    property var stepColumns: []     // 0 … 16 × bars - 1
    property int lowestNote: 0
    property int highestNote: 127
    property var pitchRows: []       // 0 … highestNote - lowestNote, ascending
    property var keyRows: []         // the same rows, as the note lanes read them
    property var bars: []            // one row per bar of the grid
    property var notes: []           // rows of { id, length, pitch, start, velocity }
    property var octaves: []         // lowestNote / 12 … highestNote / 12
    property int playheadTick: 0     // drawn at pixelsPerBeat × playheadTick / ticksPerBeat
    property int ticksPerBeat: 960
    property var beatLines: []       // rows of { bar, level 0…3, fraction 0 ≤ f < 1 }
    property int selectedNote: -1
    property var selectedNotes: []
}

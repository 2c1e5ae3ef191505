pragma Singleton
import QtQuick

// The beat sequencer's pattern and row data, replaced whole by the application whenever the
// song's patterns change, and the requests the sequencer panel sends back. The row lists are
// parallel: entry i of each belongs to row i of the current pattern.
QtObject {
    // Step counts a pattern may have; requests outside are dropped before they reach the song.
    readonly property int maxStepCount: 256

    property int currentPattern: 0
    property int stepCount: 16
    property real humanize: 0
    property var rowNames: []
    property var patternLengths: []     // beats per pattern: its step count × 0.25
    property var patternNames: []
    property var patternSteps: [[]]     // per pattern, its steps row by row: row × stepCount + step
    property int playingStep: -1        // -1 while stopped
    property real swing: 0
    property var rowActive: []
    property var rowChannels: []        // 0 … 15
    property var rowPans: []            // -1 … 1
    property var rowSampleNames: []     // "" for a row without a sample
    property var rowSolo: []
    property var rowVolumes: []         // 0 … 1.5

    signal clearPattern()
    signal clearRow(int row)
    signal copyPattern()
    signal copyRow(int row)
    signal addRow()
    signal duplicateRow(int row)
    signal deletePattern()
    signal removeRow(int row)
    signal addPattern()
    signal duplicatePattern(int pattern)
    signal setStepCount(int steps)
    signal humanizeEdited(real amount)
    signal insertSteps(int row, int count)
    signal selectPattern(int pattern)
    signal previewRow(int row)
    signal openRowInSampler(int row)
    signal toggleStep(int flatIndex, bool on)
    signal swingEdited(real amount)
    signal rowParamChanged(string key, int row, real value)
    signal selectRow(int row)
}

import QtQuick

// The step sequencer's panel, shown in the main window's floating beat pop-up. For now it is the
// interface the main window links to (its properties with their defaults and its callbacks) over an
// empty body of the panel's size; its header, rows and pop-ups come with their own work.
Item {
    width: 800
    height: 360                                   // 30 per row × 8 + 120

    property string title: "BEAT SEQUENCER"
    property var stepCountOptions: [8, 16, 32, 64]
    property int selectedBeatRow: 0               // the row whose sample the sampler shows
    property bool playing: false

    // Linked by the main window to BeatSequencerState.
    property int currentPattern: 0
    property int stepCount: 16
    property real humanize: 0
    property real swing: 0
    property int playingStep: -1
    property var patternSteps: [[]]               // per pattern: row × stepCount + step
    property var rowNames: ["Kick", "Snare", "Clap", "Closed Hat", "Open Hat", "Tom", "Cymbal", "Perc"]
    property var rowActive: [true, true, true, true, true, true, true, true]
    property var rowChannels: [0, 1, 2, 3, 4, 5, 6, 7]
    property var rowPans: [0, 0, 0, 0, 0, 0, 0, 0]
    property var rowSampleNames: []
    property var rowSolo: [false, false, false, false, false, false, false, false]
    property var rowVolumes: [1, 1, 1, 1, 1, 1, 1, 1]

    // The in-window drag, bound by the main window; the row under it while a drag lasts, else -1.
    property bool dragActive: false
    property real dragX: 0
    property real dragY: 0
    property int hoverTrack: -1

    signal clearPattern()
    signal clearRow(int row)
    signal copyPattern()
    signal copyRow(int row)
    signal close()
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
    signal playToggled(bool playing)
    signal previewRow(int row)
    signal openRowInSampler(int row)
    signal toggleStep(int flatIndex, bool on)
    signal swingEdited(real amount)
    signal rowParamChanged(string key, int row, real value)
    signal selectRow(int row)
    signal addTrack()                             // the header's "+ TRACK"; the window does nothing with it
}

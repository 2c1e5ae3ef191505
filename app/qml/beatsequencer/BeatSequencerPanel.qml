import QtQuick
import "BeatSteps.js" as BeatSteps
import "BeatRowColors.js" as BeatRowColors

// The step sequencer's panel in the main window's beat pop-up: header, track list, step grid and the
// three pop-ups (step-count chooser, pattern list, track menu) in one overlay layer. It owns no
// sequencer data: its lists are linked to BeatSequencerState, every action leaves as one of its
// callbacks, and it marks the row under a sample dragged inside the window (`hoverTrack`). Rows and
// steps follow the current pattern: one row per row name, one step number per step. Rows that the
// panel's height cannot hold scroll up and down inside the lists (`rowsScroll`).
Item {
    id: panel

    property string title: "BEAT SEQUENCER"
    property var stepCountOptions: [8, 16, 32, 64]
    property alias selectedBeatRow: trackList.selectedRow   // the row whose sample the sampler shows
    property bool playing: false
    property bool stepsOpen: false
    property bool patternListOpen: false

    // Linked by the main window to BeatSequencerState.
    property int currentPattern: 0
    property int stepCount: 16
    property real humanize: 0
    property real swing: 0
    property int playingStep: -1
    property var patternSteps: [[]]               // per pattern: row × stepCount + step
    property var patternNames: []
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

    readonly property var rowIndices: BeatSteps.range(rowNames ? rowNames.length : 0)
    readonly property int rowCount: rowIndices.length
    readonly property var stepNumbers: BeatSteps.range(stepCount)
    readonly property bool patternShown: patternSteps && currentPattern >= 0 && currentPattern < patternSteps.length
    readonly property var stepStates: patternShown ? patternSteps[currentPattern] : []
    readonly property int stepsPerRow: Math.max(stepCount, 1)
    property int chosenStepCount: stepCount
    // The lists are as high as their rows (33 px of captions, 30 a row, 12 below) as far as the panel
    // holds them; the rows' band between the captions and the 12 px below shows `rowsShown` of them.
    readonly property real listsHeight: Math.max(Math.min(30 * rowCount + 45, height - 75), 45)
    readonly property real rowsShown: listsHeight - 45
    property real rowsScroll: 0
    // The window's transport and buttons, which no list of the panel takes away.
    property var windowControls: []

    // Eight row colours, the first five the theme's; a row past them takes them again. A colour
    // picked in the track menu holds for its row of its pattern while the panel lives. `pickedColors`
    // holds, by pattern and row, a picked colour or the default a row keeps after it moved
    // (BeatRowColors.js); a row without an entry shows the default of its place.
    readonly property var defaultRowColors: [Theme.accent, Theme.greenAlt, Theme.amber, Theme.red, Theme.accentVivid,
                                             "#FF4895EF", "#FFE76F51", "#FFB08D57"]
    property var pickedColors: ({})
    readonly property var rowColors: BeatRowColors.colorsOf(pickedColors, currentPattern, Math.max(rowCount, 8),
                                                            defaultRowColors)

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

    // The pop-up's size, whatever the rows: more rows than the lists hold scroll inside them. (A height
    // that grew with the rows came back at each change of their number over the size its host set, and
    // the panel then ran out of its frame and off the screen, with nothing left to scroll.)
    implicitWidth: 800
    implicitHeight: 396

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
    }
    MouseArea { anchors.fill: parent }   // presses that hit no control stop here

    BeatHeader {
        id: header
        objectName: "header"
        x: 12
        y: 12
        width: panel.width - 24
        title: panel.title
        stepCount: panel.stepCount
        playing: panel.playing
        humanize: panel.humanize
        swing: panel.swing
        stepsOpen: panel.stepsOpen
        patternListOpen: panel.patternListOpen
        // The header flips its own flags; they are the panel's, so the panel takes them and binds the
        // header to them again (the Space key and the pop-ups change them from this side).
        onStepsOpenChanged: {
            panel.stepsOpen = stepsOpen
            stepsOpen = Qt.binding(() => panel.stepsOpen)
        }
        onPatternListOpenChanged: {
            panel.patternListOpen = patternListOpen
            patternListOpen = Qt.binding(() => panel.patternListOpen)
        }
        onPlayToggled: (on) => {
            panel.playing = on
            playing = Qt.binding(() => panel.playing)
            panel.playToggled(on)
        }
        onHumanizeEdited: (v) => {
            panel.humanize = v
            panel.humanizeEdited(v)
        }
        onSwingEdited: (v) => {
            panel.swing = v
            panel.swingEdited(v)
        }
        onAddTrack: panel.addTrack()
        onClose: panel.close()
    }

    Rectangle { x: 12; y: 52; width: panel.width - 24; height: 1; color: Theme.surface }

    BeatTrackList {
        id: trackList
        objectName: "trackList"
        x: 12
        y: 63
        width: 244
        height: panel.listsHeight
        border.color: Theme.inset
        rows: panel.rowIndices
        rowNames: panel.rowNames
        activeFlags: panel.rowActive
        rowColors: panel.rowColors
        channels: panel.rowChannels
        pans: panel.rowPans
        sampleNames: panel.rowSampleNames
        soloFlags: panel.rowSolo
        volumes: panel.rowVolumes
        dropRow: panel.hoverTrack
        rowsScroll: panel.rowsScroll
        onScrollRequested: (y) => panel.scrollRows(y)
        onOpenRowInSampler: (row) => panel.openRowInSampler(row)
        onRowParamChanged: (key, row, value) => panel.rowParamChanged(key, row, value)
        onPreviewRow: (row) => panel.previewRow(row)
        onSelectRow: (row) => panel.selectRow(row)
    }

    BeatStepGrid {
        id: grid
        objectName: "stepGrid"
        x: 268
        y: 63
        contentWidth: panel.width - 268 - 12
        height: panel.listsHeight
        rows: panel.rowIndices
        stepCount: panel.stepCount
        // Every cell compares itself with the playing step at each step; a hidden panel shows none.
        playingStep: panel.visible ? panel.playingStep : -1
        stepNumbers: panel.stepNumbers
        stepStates: panel.stepStates
        rowStride: panel.stepsPerRow
        rowActive: panel.rowActive
        rowColors: panel.rowColors
        rowsScroll: panel.rowsScroll
        onScrollRequested: (y) => panel.scrollRows(y)
        onStepToggled: (flat, on) => panel.toggleStep(flat, on)
    }

    BeatOverlayLayer {
        objectName: "popupLayer"
        width: panel.width
        height: panel.height
        stepsOpen: panel.stepsOpen
        patternListOpen: panel.patternListOpen
        menuRow: trackList.menuRow
        stepCountOptions: panel.stepCountOptions
        chosenStepCount: panel.chosenStepCount
        patternNames: panel.patternNames
        patternSteps: panel.patternSteps
        currentPattern: panel.currentPattern
        rowNames: panel.rowNames
        rowColors: panel.rowColors
        rowsScroll: panel.rowsScroll
        stepBoxX: header.stepBoxX
        menuButtonX: header.menuButtonX
        windowControls: panel.windowControls
        onChooseStepCount: (steps) => panel.chooseStepCount(steps)
        onStepsClosed: panel.stepsOpen = false
        onSelectPattern: (pattern) => panel.selectPattern(pattern)
        onDuplicatePattern: (pattern) => panel.duplicatePattern(pattern)
        onCopyPattern: panel.copyPattern()
        onClearPattern: panel.clearPattern()
        onDeletePattern: panel.deletePatternAndItsColors()
        onPatternListClosed: panel.patternListOpen = false
        onCopyRow: (row) => panel.copyRow(row)
        onDuplicateRow: (row) => panel.duplicateRow(row)
        onClearRow: (row) => panel.clearRow(row)
        onRemoveRow: (row) => panel.removeRowAndItsColor(row)
        onInsertSteps: (row, count) => panel.insertSteps(row, count)
        onColorPicked: (row, picked) => panel.pickColor(row, picked)
        onMenuClosed: trackList.menuRow = -1
    }

    // The row under a dragged sample follows the pointer: the window moves dragX and dragY with it.
    onDragActiveChanged: dragActive ? updateHover() : hoverTrack = -1
    onDragXChanged: if (dragActive) updateHover()
    onDragYChanged: if (dragActive) updateHover()

    function updateHover() {
        const origin = panel.mapToItem(null, 0, 0)
        hoverTrack = BeatSteps.hoverRow(dragX, dragY, origin.x + 12, origin.x + 268, origin.y + 63, width - 280, rowCount,
                                        rowsScroll, rowsShown)
    }

    function chooseStepCount(steps) {
        stepCount = steps
        setStepCount(steps)
    }

    function pickColor(row, picked) {
        pickedColors = BeatRowColors.withPick(pickedColors, currentPattern, row, picked)
    }

    // A removed row takes its colour with it, and the rows below keep the colours they show, picked or
    // not, as they move up (a pattern's last row is never removed); other patterns keep theirs.
    function removeRowAndItsColor(row) {
        if (rowCount > 1)
            pickedColors = BeatRowColors.withoutRow(pickedColors, currentPattern, row, rowCount,
                                                     defaultRowColors.length)
        removeRow(row)
    }

    // The patterns after a deleted one move down with their colours (the last pattern is never deleted).
    function deletePatternAndItsColors() {
        if (patternSteps.length > 1)
            pickedColors = BeatRowColors.withoutPattern(pickedColors, currentPattern)
        deletePattern()
    }

    function scrollRows(y) {
        rowsScroll = BeatSteps.rowsScrollWithin(y, rowCount, rowsShown)
    }
    // Fewer rows or a taller band leave less to scroll.
    onRowCountChanged: scrollRows(rowsScroll)
    onRowsShownChanged: scrollRows(rowsScroll)
}

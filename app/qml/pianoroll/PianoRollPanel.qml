pragma ComponentBehavior: Bound
import QtQuick
import "Models.js" as Models
import Zorvi.pianoroll

// The piano roll: header, toolbar, keyboard, ruler, note grid, velocity lane, note inspector and the
// scale assistant over them. It shows its window's PianoRollState and asks for every change through
// PianoRollActions; its own state is the view's: zoom, scroll, snapping and the scale settings with
// their last applied copy.
Rectangle {
    id: panel

    property bool showHeader: true
    property bool detached: false
    signal detach()
    // A chooser of the toolbar or the scale assistant gave up the keyboard after a choice: the window
    // hands it to its shortcuts.
    signal focusReleased()

    property real beatWidth: 80
    property real rowHeight: 20
    property real scrollX: 0
    property real scrollY: 0
    readonly property real contentWidth: Models.count(PianoRollState.bars) * 4 * beatWidth
    readonly property real contentHeight: (PianoRollState.highestNote - PianoRollState.lowestNote + 1) * rowHeight
    readonly property real viewportWidth: grid.width
    readonly property real viewportHeight: grid.height
    readonly property real maxScrollX: Math.max(0, contentWidth - viewportWidth)
    readonly property real maxScrollY: Math.max(0, contentHeight - (viewportHeight > 0 ? viewportHeight : 10000))
    readonly property real playheadX: Math.fround(beatWidth * (PianoRollState.playheadTick / PianoRollState.ticksPerBeat))

    property bool snapEnabled: true
    property int snapDivision: 16
    property int snapOptionIndex: 4
    readonly property var snapOptions: ["1/1 (Compasso)", "1/2 (½ Tempo)", "1/4 (Tempo)", "1/8 (Colcheia)",
        "1/16 (Semicolcheia)", "1/32 (Fusa)", "1/6 (Terc. Semínima)", "1/12 (Terc. Colcheia)", "1/24 (Terc. Semic.)"]
    readonly property var snapDivisions: [1, 2, 4, 8, 16, 32, 6, 12, 24]

    readonly property bool inspectorVisible: PianoRollState.selectedNote >= 0 || Models.count(PianoRollState.selectedNotes) >= 2
    readonly property real inspectorWidth: inspectorVisible ? 240 : 0
    // The grid's width with the inspector closed. The note drawings keep it while the inspector opens
    // and closes over their right-hand part (the grid and the lane clip them), so a selection repaints
    // the notes it changes instead of both drawings whole at a new size.
    readonly property real drawingWidth: Math.max(0, width - 58)

    property alias scaleTonic: scaleDialog.scaleTonic
    property alias scaleName: scaleDialog.scaleName
    property alias highlightScale: scaleDialog.highlightScale
    property alias snapToScale: scaleDialog.snapToScale
    property alias foldKeys: scaleDialog.foldKeys
    property bool scaleDialogOpen: false
    property string savedScaleTonic: "C"
    property string savedScaleName: "Maior (Jônio)"
    property bool savedSnapToScale: false
    property bool savedHighlightScale: true
    property bool savedFoldKeys: false

    readonly property real headerHeight: showHeader ? 26 : 0
    readonly property real bodyTop: headerHeight + 28

    function zoom(factor: real) {
        beatWidth = PianoRollRules.clampUpperFirst(Math.fround(beatWidth * factor), 24, 320)
        rowHeight = PianoRollRules.clampUpperFirst(Math.fround(rowHeight * factor), 12, 40)
    }
    function scrollBy(dx: real, dy: real) {
        scrollX = PianoRollRules.clampUpperFirst(scrollX - dx, 0, maxScrollX)
        scrollY = PianoRollRules.clampUpperFirst(scrollY - dy, 0, maxScrollY)
    }
    function chooseDivision(label: string) {
        let row = snapOptions.slice(0, 8).indexOf(label)
        snapOptionIndex = row >= 0 ? row : 8
        snapDivision = snapOptionIndex < snapDivisions.length ? snapDivisions[snapOptionIndex] : 0
    }
    function restoreScale() {
        scaleTonic = savedScaleTonic
        scaleName = savedScaleName
        snapToScale = savedSnapToScale
        highlightScale = savedHighlightScale
        foldKeys = savedFoldKeys
    }
    function toggleScaleDialog() {
        if (!scaleDialogOpen)
            restoreScale()
        scaleDialogOpen = !scaleDialogOpen
    }
    function applyScale() {
        snapEnabled = snapToScale
        savedScaleTonic = scaleTonic
        savedScaleName = scaleName
        savedSnapToScale = snapToScale
        savedHighlightScale = highlightScale
        savedFoldKeys = foldKeys
        scaleDialogOpen = false
    }
    function cancelScale() {
        restoreScale()
        scaleDialogOpen = false
    }

    color: Theme.background

    Repeater {
        objectName: "headerSlot"
        model: panel.showHeader ? 1 : 0
        PianoRollHeader {
            width: panel.width
            detached: panel.detached
            onDetach: panel.detach()
            onScaleClicked: panel.toggleScaleDialog()
        }
    }
    PianoRollToolbar {
        objectName: "toolbar"
        y: panel.headerHeight
        width: panel.width
        snapEnabled: panel.snapEnabled
        snapOptions: panel.snapOptions
        snapOptionIndex: panel.snapOptionIndex
        onSnapToggled: panel.snapEnabled = !panel.snapEnabled
        onDivisionChosen: (label) => panel.chooseDivision(label)
        onQuantizeClicked: PianoRollActions.quantizeNotes(panel.snapDivision)
        onFocusReleased: panel.focusReleased()
    }
    KeyboardColumn {
        objectName: "keyboardColumn"
        y: panel.bodyTop
        height: panel.height - panel.bodyTop
        rowHeight: panel.rowHeight
        scrollY: panel.scrollY
    }
    PianoRollRulerRow {
        objectName: "rulerRow"
        beatWidth: panel.beatWidth
        scrollX: panel.scrollX
        playheadX: panel.playheadX
        x: 58
        y: panel.bodyTop
        width: grid.width
    }
    NoteGrid {
        id: grid
        objectName: "noteGrid"
        beatWidth: panel.beatWidth
        rowHeight: panel.rowHeight
        scrollX: panel.scrollX
        scrollY: panel.scrollY
        contentWidth: panel.contentWidth
        contentHeight: panel.contentHeight
        drawingWidth: panel.drawingWidth
        playheadX: panel.playheadX
        snapEnabled: panel.snapEnabled
        snapDivision: panel.snapDivision
        snapToScale: panel.snapToScale
        scaleTonic: panel.scaleTonic
        scaleName: panel.scaleName
        highlightScale: panel.highlightScale
        onZoomAsked: (factor) => panel.zoom(factor)
        onScrollAsked: (dx, dy) => panel.scrollBy(dx, dy)
        x: 58
        y: panel.bodyTop + 26
        width: Math.max(0, panel.width - 58 - panel.inspectorWidth)
        height: Math.max(0, panel.height - panel.bodyTop - 26 - 90)
    }
    Item {
        objectName: "velocityRow"
        x: 58
        y: panel.height - 90
        width: grid.width
        height: 90
        clip: true
        VelocityLane {
            width: parent.width
            barsWidth: panel.drawingWidth
            heightSetting: 90
            beatWidth: panel.beatWidth
            scrollX: panel.scrollX
            onVelocityEdited: (noteId, velocity) => PianoRollActions.setNoteVelocity(noteId, velocity)
        }
        Rectangle { x: panel.playheadX - 1 - panel.scrollX; width: 2; height: 89; color: Theme.danger }
    }
    NoteInspector {
        objectName: "inspector"
        visible: panel.inspectorVisible
        x: panel.width - panel.inspectorWidth
        y: panel.bodyTop
        width: panel.inspectorWidth
        height: panel.height - panel.bodyTop
    }
    ScaleAssistantDialog {
        id: scaleDialog
        objectName: "scaleDialog"
        visible: panel.scaleDialogOpen
        x: Math.max(panel.width - 260 - 12, 8)
        // Lifted when the panel is shorter than the dialog, so "Aplicar" and "Cancelar" stay on the
        // panel's bottom edge instead of running off it (over the arrangement above, which it covers).
        y: Math.min(panel.showHeader ? 32 : 8, panel.height - 400 - 8)
        onApplied: panel.applyScale()
        onCancelled: panel.cancelScale()
        onFocusReleased: panel.focusReleased()
    }
}

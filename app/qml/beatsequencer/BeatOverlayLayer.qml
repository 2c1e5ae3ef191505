pragma ComponentBehavior: Bound
import QtQuick

// The panel's overlay layer, present while a pop-up is open: the step-count chooser under the step
// box, the pattern list under the menu button, the track menu above its row (below it where the
// window has no room above). Each is made afresh when it opens and closes itself after an action, and
// on Escape and Return (BeatDropDown); a list also closes on a press anywhere else in the window, which
// does nothing more, and the track menu when the rows scroll, so it never points at a row gone from view.
Item {
    id: overlay

    // The panel's, bound by it: which pop-up is open and what they show.
    property bool stepsOpen: false
    property bool patternListOpen: false
    property int menuRow: -1                // the track list's row whose menu is open, or -1
    property var stepCountOptions: []
    property int chosenStepCount: 16
    property var patternNames: []
    property var patternSteps: []
    property int currentPattern: 0
    property var rowNames: []
    property var rowColors: []
    property real rowsScroll: 0
    property real stepBoxX: 0               // the header's step box and menu button
    property real menuButtonX: 0
    // What a press reaches through the lists' closer as well as closing them: the window's transport
    // and its buttons.
    property var windowControls: []

    // What the pop-ups ask of the panel.
    signal chooseStepCount(int steps)
    signal stepsClosed()
    signal selectPattern(int pattern)
    signal duplicatePattern(int pattern)
    signal copyPattern()
    signal clearPattern()
    signal deletePattern()
    signal patternListClosed()
    signal copyRow(int row)
    signal duplicateRow(int row)
    signal clearRow(int row)
    signal removeRow(int row)
    signal insertSteps(int row, int count)
    signal colorPicked(int row, color picked)
    signal menuClosed()

    visible: stepsOpen || patternListOpen || menuRow >= 0

    // The window's top and bottom edges in the layer's coordinates, as the layer stands when asked.
    function windowEdges() {
        const shown = Window.window
        if (!shown)
            return { top: -Infinity, bottom: Infinity }
        const top = mapFromItem(null, 0, 0).y
        return { top: top, bottom: top + shown.height }
    }

    // The whole window's area in the layer's coordinates, as the layer stands when asked.
    function windowArea() {
        const shown = Window.window
        if (!shown)
            return { x: 0, y: 0, width: width, height: height }
        const origin = mapFromItem(null, 0, 0)
        return { x: origin.x, y: origin.y, width: shown.width, height: shown.height }
    }

    onRowsScrollChanged: {
        const open = trackMenu.itemAt(0) as TrackContextMenu
        if (open)
            open.close()
    }

    function closeLists() {
        const lists = [stepsList.itemAt(0) as StepCountChooser, patternList.itemAt(0) as PatternListPopup]
        for (const list of lists) {
            if (list)
                list.close()
        }
    }

    // Under the lists, over everything else of the window while one is open: the press that closes it.
    MouseArea {
        objectName: "listCloser"
        enabled: overlay.stepsOpen || overlay.patternListOpen
        visible: enabled
        // Taken again when the window changes size (the pop-up may move with it).
        readonly property var area: enabled ? overlay.windowArea(Window.width, Window.height) : ({ x: 0, y: 0, width: 0, height: 0 })
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            mouse.accepted = !overlay.reachesControl(mouse.x, mouse.y, this)
            overlay.closeLists()
        }
    }

    function reachesControl(x: real, y: real, from: Item): bool {
        for (const control of windowControls) {
            if (control && control.visible && control.contains(control.mapFromItem(from, x, y)))
                return true
        }
        return false
    }

    Repeater {
        id: stepsList
        model: overlay.stepsOpen ? 1 : 0
        StepCountChooser {
            objectName: "stepCountChooser"
            x: overlay.stepBoxX + 12
            options: overlay.stepCountOptions
            chosen: overlay.chosenStepCount
            onChooseStepCount: (steps) => overlay.chooseStepCount(steps)
            onDone: overlay.stepsClosed()
        }
    }
    Repeater {
        id: patternList
        model: overlay.patternListOpen ? 1 : 0
        PatternListPopup {
            objectName: "patternList"
            x: overlay.menuButtonX + 18 + 12 - 160
            roomBottom: overlay.windowEdges(Window.height).bottom
            patternNames: overlay.patternNames.length > 0 ? overlay.patternNames
                                                          : (overlay.patternSteps.length > 0 ? [""] : [])
            currentPattern: overlay.currentPattern
            onPatternRowClicked: (pattern) => overlay.selectPattern(pattern)
            onDuplicatePatternClicked: overlay.duplicatePattern(overlay.currentPattern)
            onCopyPatternClicked: overlay.copyPattern()
            onClearPatternClicked: overlay.clearPattern()
            onDeletePatternClicked: overlay.deletePattern()
            onDone: overlay.patternListClosed()
        }
    }
    Repeater {
        id: trackMenu
        model: overlay.menuRow >= 0 ? 1 : 0
        TrackContextMenu {
            objectName: "trackMenu"
            row: overlay.menuRow
            rowTop: 96 + 30 * row - overlay.rowsScroll
            readonly property var edges: overlay.windowEdges(row, rowTop)
            roomTop: edges.top
            roomBottom: edges.bottom
            rowName: row < overlay.rowNames.length ? overlay.rowNames[row] : ""
            swatchColors: overlay.rowColors.slice(0, 8)
            rowColor: row < overlay.rowColors.length ? overlay.rowColors[row] : "#00000000"
            onCopyRowClicked: (r) => overlay.copyRow(r)
            onDuplicateRowClicked: (r) => overlay.duplicateRow(r)
            onClearRowClicked: (r) => overlay.clearRow(r)
            onRemoveRowClicked: (r) => overlay.removeRow(r)
            onInsertStepsClicked: (r, count) => overlay.insertSteps(r, count)
            onColorPicked: (r, picked) => overlay.colorPicked(r, picked)
            onDone: overlay.menuClosed()
        }
    }
}

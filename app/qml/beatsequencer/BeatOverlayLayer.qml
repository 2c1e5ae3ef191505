import QtQuick

// The panel's overlay layer, present while a pop-up is open: the step-count chooser under the step
// box, the pattern list under the menu button, the track menu above its row (below it where the
// window has no room above). Each is made afresh when it opens and closes itself after an action; a
// list also closes on Escape and Return (BeatDropDown) and on a press anywhere else in the window,
// which does nothing more.
Item {
    id: overlay

    property Item host      // the panel
    property Item bar       // its header
    property Item rowList   // its track list

    width: host.width
    height: host.height
    visible: host.popupOpen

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

    function closeLists() {
        for (const list of [stepsLoader.item, patternsLoader.item]) {
            if (list)
                list.close()
        }
    }

    // Under the lists, over everything else of the window while one is open: the press that closes it.
    MouseArea {
        objectName: "listCloser"
        enabled: overlay.host.stepsOpen || overlay.host.patternListOpen
        visible: enabled
        // Taken again when the window changes size (the pop-up may move with it).
        readonly property var area: enabled ? overlay.windowArea(Window.width, Window.height) : ({ x: 0, y: 0, width: 0, height: 0 })
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        acceptedButtons: Qt.AllButtons
        onPressed: overlay.closeLists()
    }

    Loader {
        id: stepsLoader
        active: overlay.host.stepsOpen
        sourceComponent: StepCountChooser {
            objectName: "stepCountChooser"
            x: overlay.bar.stepBoxX + 12
            options: overlay.host.stepCountOptions
            chosen: overlay.host.chosenStepCount
            onChooseStepCount: (steps) => overlay.host.chooseStepCount(steps)
            onDone: overlay.host.stepsOpen = false
        }
    }
    Loader {
        id: patternsLoader
        active: overlay.host.patternListOpen
        sourceComponent: PatternListPopup {
            objectName: "patternList"
            x: overlay.bar.menuButtonX + 18 + 12 - 160
            roomBottom: overlay.windowEdges(Window.height).bottom
            patternNames: overlay.host.patternNames.length > 0 ? overlay.host.patternNames
                                                              : (overlay.host.patternSteps.length > 0 ? [""] : [])
            currentPattern: overlay.host.currentPattern
            onPatternRowClicked: (pattern) => overlay.host.selectPattern(pattern)
            onDuplicatePatternClicked: overlay.host.duplicatePattern(overlay.host.currentPattern)
            onCopyPatternClicked: overlay.host.copyPattern()
            onClearPatternClicked: overlay.host.clearPattern()
            onDeletePatternClicked: overlay.host.deletePatternAndItsColors()
            onDone: overlay.host.patternListOpen = false
        }
    }
    Loader {
        active: overlay.rowList.menuRow >= 0
        sourceComponent: TrackContextMenu {
            objectName: "trackMenu"
            row: overlay.rowList.menuRow
            rowTop: 96 + 30 * row - overlay.host.rowsScroll
            readonly property var edges: overlay.windowEdges(row, rowTop)
            roomTop: edges.top
            roomBottom: edges.bottom
            rowName: row < overlay.host.rowNames.length ? overlay.host.rowNames[row] : ""
            swatchColors: overlay.host.rowColors.slice(0, 8)
            rowColor: row < overlay.host.rowColors.length ? overlay.host.rowColors[row] : "#00000000"
            onCopyRowClicked: (r) => overlay.host.copyRow(r)
            onDuplicateRowClicked: (r) => overlay.host.duplicateRow(r)
            onClearRowClicked: (r) => overlay.host.clearRow(r)
            onRemoveRowClicked: (r) => overlay.host.removeRowAndItsColor(r)
            onInsertStepsClicked: (r, count) => overlay.host.insertSteps(r, count)
            onColorPicked: (r, picked) => overlay.host.pickColor(r, picked)
            onDone: overlay.rowList.menuRow = -1
        }
    }
}

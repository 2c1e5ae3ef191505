pragma ComponentBehavior: Bound
import QtQuick
import Zorvi
import "Models.js" as Models

// The clip pool's pattern list: one 38 px row per beat pattern, 4 px apart, with its name and length. A
// click makes that pattern the current one; a drag reports its start, moves and end, as a clip row's
// does. It scrolls within the height the pool gives it (PoolListView), and shows no rows while hidden.
//
// The pattern names reach the pool as a list the application replaces whole on every beat edit; the
// rows are kept in a list of their own, written row by row, so that an edit rewrites only the names that
// changed and a row being dragged lives on.
PoolListView {
    id: list

    property string separator: "."      // the decimal point of the length texts
    readonly property int rowCount: patternModel.count

    signal dragStarted(string name, string position, string length, color strip, bool midi)
    signal dragMoved(real x, real y)
    signal dragEnded()

    function followPatterns() {
        const names = BeatSequencerState.patternNames
        const n = Models.count(names)
        for (let i = 0; i < n; ++i) {
            const name = String(Models.at(names, i))
            if (i >= patternModel.count)
                patternModel.append({ name: name })
            else if (patternModel.get(i).name !== name)
                patternModel.setProperty(i, "name", name)
        }
        while (patternModel.count > n)
            patternModel.remove(patternModel.count - 1)
    }

    model: visible ? patternModel : null

    ListModel { id: patternModel }
    readonly property var patternNames: BeatSequencerState.patternNames
    onPatternNamesChanged: followPatterns()
    Component.onCompleted: followPatterns()
    // A C++ list changes in place, which no change of the property reports.
    Connections {
        target: Models.isItemModel(list.patternNames) ? list.patternNames : null
        ignoreUnknownSignals: true
        function onDataChanged() { list.followPatterns() }
        function onRowsInserted() { list.followPatterns() }
        function onRowsRemoved() { list.followPatterns() }
        function onModelReset() { list.followPatterns() }
    }

    delegate: ClipPoolRow {
        id: patternRow
        required property int index
        required property string name
        width: ListView.view ? ListView.view.width : 0
        title: name
        length: ClipPoolText.patternLength(lengthRow.count, index, lengthRow.value, list.separator)
        stripColor: Theme.accent
        isMidi: true
        outlineWidth: 0
        // A row taken up again for another pattern starts without the last one's press.
        ListView.onReused: reset()
        onClicked: BeatSequencerState.selectPattern(index)
        onDragStarted: (name, position, length, strip, midi) => list.dragStarted(name, position, length, strip, midi)
        onDragMoved: (x, y) => list.dragMoved(x, y)
        onDragEnded: list.dragEnded()

        ListRow {
            id: lengthRow
            model: BeatSequencerState.patternLengths
            index: patternRow.index
        }
    }
}

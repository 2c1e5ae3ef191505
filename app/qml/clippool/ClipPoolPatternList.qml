pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup
import Zorvi.clippool

// The clip pool's pattern list: one row per beat pattern (PoolLayout), with its name and length. A
// click makes that pattern the current one; a drag reports its start, moves and end, as a clip row's
// does. It scrolls within the height the pool gives it (PoolListView), and shows no rows while hidden.
// Its rows are a PatternNameList, which follows the beat sequencer's names row by row.
PoolListView {
    id: list

    property string separator: "."      // the decimal point of the length texts
    readonly property int rowCount: patternModel.count

    signal dragStarted(string name, string position, string length, color strip, bool midi)
    signal dragMoved(real x, real y)
    signal dragEnded()

    model: visible ? patternModel : null

    PatternNameList {
        id: patternModel
        names: BeatSequencerState.patternNames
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

pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.clippool

// The clip pool's clip list: one row per clip (PoolLayout), in model order. A list view over the
// clip model (PoolListView): it makes rows only for the part it shows and reuses them as it scrolls, so a
// song of thousands of clips costs the pool a screenful of rows. It shows no model while it is hidden (a
// pool not on screen makes no row at all).
PoolListView {
    id: list

    property var clips: null            // rows of ClipRow, in model order
    property string separator: "."      // the decimal point of the position and length texts

    // The strip colour of a row's palette index and MIDI flag.
    function stripColorOf(index: real, midi: bool): color {
        if (Math.abs(index) < 0.000001)
            return midi ? Theme.green : Theme.accent
        return Palettes.colorAt(index)
    }

    signal clipClicked(int clipId)
    signal dragStarted(int clipId, string name, string position, string length, color strip, bool midi)
    signal dragMoved(real x, real y)
    signal dragEnded()

    model: visible ? clips : null

    delegate: ClipPoolRow {
        required property var model
        width: ListView.view ? ListView.view.width : 0
        title: model.name
        position: ClipPoolText.number(model.start, list.separator)
        length: ClipPoolText.number(model.length, list.separator)
        stripColor: list.stripColorOf(model.color, model.isMidi)
        isMidi: model.isMidi
        // A row taken up again for another clip starts without the last one's press.
        ListView.onReused: reset()
        onClicked: list.clipClicked(model.id)
        onDragStarted: (name, position, length, strip, midi) => list.dragStarted(model.id, name, position, length,
                                                                                   strip, midi)
        onDragMoved: (x, y) => list.dragMoved(x, y)
        onDragEnded: list.dragEnded()
    }
}

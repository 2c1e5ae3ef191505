import QtQuick
import "Models.js" as Models

// The piano roll's ruler row: the time ruler on the grid's scale and scroll (one cell a bar), with the
// playhead's line and head over it. Pressing the ruler moves nothing here.
Item {
    id: row

    property real beatWidth: 80
    property real scrollX: 0
    property real playheadX: 0

    height: 26
    clip: true

    TimeRuler {
        width: row.width
        height: 26
        rulerHeight: 26
        barWidth: 4 * row.beatWidth
        scrollX: row.scrollX
        viewWidth: row.width
        barCount: Models.count(PianoRollState.bars)
    }
    Rectangle {
        x: row.playheadX - 1 - row.scrollX
        y: 7
        width: 2
        height: 18
        color: Theme.danger
        opacity: 0.9
    }
    Rectangle {
        x: row.playheadX - 6 - row.scrollX
        y: 1
        width: 12
        height: 12
        radius: 6
        color: Theme.danger
    }
}

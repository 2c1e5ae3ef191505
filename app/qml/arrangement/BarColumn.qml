pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num

// One bar of the arrangement's vertical grid, from below the ruler to the bottom of the grid: the
// bar line at its left edge (full strength on odd bars, fainter on even ones) and the four layers
// of beat subdivision lines, which show by zoom. It only draws.
Item {
    id: column

    property int bar: 0
    property real pxPerBar: 160
    property real zoomX: 1
    property int beatsPerBar: 4
    property real contentHeight: 0

    readonly property color gridColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
    readonly property int beatCount: Math.max(beatsPerBar, 0)

    x: Num.f32(bar * pxPerBar)
    y: 25
    width: pxPerBar
    height: Math.max(contentHeight - 25, 0)

    Rectangle {
        objectName: "barLine"
        width: 1
        height: column.height
        color: column.bar % 2 === 1 ? column.gridColor
                                   : Qt.rgba(column.gridColor.r, column.gridColor.g, column.gridColor.b,
                                             column.gridColor.a * 0.55)
    }

    Repeater {
        objectName: "beatLines"
        model: column.beatCount
        BeatLine {
            required property int index
            beat: index
            zoomX: column.zoomX
            pxPerBar: column.pxPerBar
            contentHeight: column.contentHeight
        }
    }
    Repeater {
        objectName: "halfBeatLines"
        model: column.beatCount
        HalfBeatLine {
            required property int index
            beat: index
            zoomX: column.zoomX
            pxPerBar: column.pxPerBar
            contentHeight: column.contentHeight
        }
    }
    Repeater {
        objectName: "quarterBeatLines"
        model: column.beatCount
        QuarterBeatLine {
            required property int index
            beat: index
            zoomX: column.zoomX
            pxPerBar: column.pxPerBar
            contentHeight: column.contentHeight
        }
    }
    Repeater {
        objectName: "threeQuarterBeatLines"
        model: column.beatCount
        ThreeQuarterBeatLine {
            required property int index
            beat: index
            zoomX: column.zoomX
            pxPerBar: column.pxPerBar
            contentHeight: column.contentHeight
        }
    }
}

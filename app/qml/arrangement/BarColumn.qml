pragma ComponentBehavior: Bound
import QtQuick

// One bar of the arrangement's grid, from below the ruler to the bottom of the grid: the bar's
// shade, the bar line at its left edge (full strength on odd bars, fainter on even ones) and the
// four layers of beat subdivision lines, which show by zoom. It only draws. The lines of a bar stay
// inside it, so no later bar's shade covers them. They are made the first time the column is shown
// and kept from then on: a song's bars beyond the view cost nothing until the view reaches them.
BarStripe {
    id: column

    property real zoomX: 1
    property int beatsPerBar: 4

    readonly property color gridColor: Theme.themeIndex === 6 ? Theme.background : Theme.gridLine
    readonly property int beatCount: Math.max(beatsPerBar, 0)
    property bool linesMade: false
    readonly property int lineCount: linesMade ? beatCount : 0

    onVisibleChanged: if (visible) linesMade = true
    Component.onCompleted: if (visible) linesMade = true

    Rectangle {
        objectName: "barLine"
        width: 1
        height: column.height
        color: column.bar % 2 === 1 ? column.gridColor
                                   : Qt.rgba(column.gridColor.r, column.gridColor.g, column.gridColor.b,
                                             column.gridColor.a * 0.55)
    }

    // The repeaters draw nothing themselves (their lines are the column's children): not shown.
    Repeater {
        objectName: "beatLines"
        visible: false
        model: column.lineCount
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
        visible: false
        model: column.lineCount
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
        visible: false
        model: column.lineCount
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
        visible: false
        model: column.lineCount
        ThreeQuarterBeatLine {
            required property int index
            beat: index
            zoomX: column.zoomX
            pxPerBar: column.pxPerBar
            contentHeight: column.contentHeight
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import "BeatSteps.js" as BeatSteps

// The step area right of the track list: one BeatStepLane per row, centred while it fits and
// scrolled sideways (wheel or the bar under the lanes) once the pattern is wider than the grid. A
// left press switches the cell under it, a drag switches every further cell it enters on. The lanes
// stand in a band between the 33 px at the top and the 12 px at the bottom, scrolled up by
// `rowsScroll` as the track list's rows are; while there are more rows than the band shows, the
// wheel and the bar at the right edge ask the panel for another scroll.
Rectangle {
    id: grid

    property var rows: []
    property int stepCount: 16
    property int playingStep: -1
    property var stepNumbers: []
    property var stepStates: []
    property int rowStride: 16
    property var rowActive: []
    property var rowColors: []
    property real contentWidth: width
    readonly property real lanesX: BeatSteps.lanesX(contentWidth, stepCount)
    readonly property real lanesWidth: Math.max(contentWidth, BeatSteps.laneWidth(stepCount))
    property alias scrollX: flick.contentX
    property int lastRow: -1
    property int lastStep: -1
    property real rowsScroll: 0
    readonly property real rowsShown: Math.max(height - 45, 0)
    readonly property real rowsHeight: 30 * rows.length
    readonly property bool rowsOverflow: rowsHeight > rowsShown

    signal stepToggled(int flatIndex, bool on)
    signal scrollRequested(real y)

    // The lanes follow the playhead: a step that plays out of sight brings its page into view.
    onPlayingStepChanged: scrollTo(BeatSteps.followScroll(flick.contentX, width, lanesX, playingStep, lanesWidth - width))

    width: contentWidth
    radius: 6
    color: Theme.inset
    border.width: 0

    Flickable {
        id: flick
        objectName: "lanesView"
        anchors.fill: parent
        clip: true
        interactive: false
        contentWidth: grid.lanesWidth
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds

        Item {
            objectName: "lanesBand"
            y: 33
            width: grid.lanesWidth
            height: grid.rowsShown
            clip: true

            Repeater {
                model: grid.rows
                BeatStepLane {
                    required property int index
                    x: grid.lanesX
                    y: 30 * index - grid.rowsScroll
                    rowIndex: index
                    rowColor: index < grid.rowColors.length ? grid.rowColors[index] : "#00000000"
                    stepCount: grid.stepCount
                    playingStep: grid.playingStep
                    stepNumbers: grid.stepNumbers
                    stepStates: grid.stepStates
                    rowStride: grid.rowStride
                    active: index < grid.rowActive.length && grid.rowActive[index] === true
                }
            }
        }

        MouseArea {
            objectName: "stepArea"
            width: grid.lanesWidth
            height: flick.height
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => grid.pressAt(mouse.x, mouse.y)
            onPositionChanged: (mouse) => {
                if (pressed)
                    grid.dragAt(mouse.x, mouse.y)
            }
            onReleased: grid.release()
            // Up and down moves the rows while they overflow, else the lanes sideways; a sideways wheel
            // always moves the lanes.
            onWheel: (wheel) => {
                if (wheel.angleDelta.x === 0 && grid.rowsOverflow) {
                    grid.scrollRequested(grid.rowsScroll - wheel.angleDelta.y / 2)
                    return
                }
                const step = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
                grid.scrollTo(flick.contentX - step / 2)
            }
        }
    }

    // The scroll bar, in the 12 px under the last lane, while the lanes are wider than the grid.
    Rectangle {
        objectName: "scrollBar"
        visible: grid.lanesWidth > grid.width
        x: grid.width * flick.contentX / grid.lanesWidth
        y: grid.height - 9
        width: grid.width * grid.width / grid.lanesWidth
        height: 6
        radius: 3
        color: Theme.surface
        MouseArea {
            anchors.fill: parent
            property real grabX: 0
            onPressed: (mouse) => grabX = mouse.x
            onPositionChanged: (mouse) => {
                if (pressed)
                    grid.scrollTo(flick.contentX + (mouse.x - grabX) * grid.lanesWidth / grid.width)
            }
        }
    }

    // The rows' scroll bar, at the right edge of the band, while there are more rows than it shows.
    Rectangle {
        objectName: "rowsScrollBar"
        visible: grid.rowsOverflow
        x: grid.width - 9
        y: 33 + (grid.rowsHeight > 0 ? grid.rowsShown * grid.rowsScroll / grid.rowsHeight : 0)
        width: 6
        height: grid.rowsHeight > 0 ? grid.rowsShown * grid.rowsShown / grid.rowsHeight : 0
        radius: 3
        color: Theme.surface
        MouseArea {
            anchors.fill: parent
            property real grabY: 0
            onPressed: (mouse) => grabY = mouse.y
            onPositionChanged: (mouse) => {
                if (pressed)
                    grid.scrollRequested(grid.rowsScroll + (mouse.y - grabY) * grid.rowsHeight / grid.rowsShown)
            }
        }
    }

    function scrollTo(x) {
        flick.contentX = Math.min(Math.max(x, 0), Math.max(lanesWidth - width, 0))
    }

    // The cell under a point of the lanes' area; nothing outside the band, where rows are hidden.
    function cellUnder(x, y) {
        if (y < 33 || y >= 33 + rowsShown)
            return { valid: false }
        return BeatSteps.cellAt(x, y + rowsScroll, lanesX, rows.length, stepCount, rowStride)
    }

    function pressAt(x, y) {
        const cell = cellUnder(x, y)
        if (!cell.valid)
            return
        stepToggled(cell.flat, stepStates[cell.flat] !== true)
        lastRow = cell.row
        lastStep = cell.column
    }

    function dragAt(x, y) {
        const cell = cellUnder(x, y)
        if (!cell.valid || (cell.row === lastRow && cell.column === lastStep))
            return
        stepToggled(cell.flat, true)
        lastRow = cell.row
        lastStep = cell.column
    }

    function release() {
        lastRow = -1
        lastStep = -1
    }
}

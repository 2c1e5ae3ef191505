import QtQuick
import "BeatSteps.js" as BeatSteps

// The step area right of the track list: one BeatStepLane per row, centred while it fits and
// scrolled sideways (wheel or the bar under the lanes) once the pattern is wider than the grid. A
// left press switches the cell under it, a drag switches every further cell it enters on.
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

    signal stepToggled(int flatIndex, bool on)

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

        Repeater {
            model: grid.rows
            BeatStepLane {
                required property int index
                x: grid.lanesX
                y: 33 + 30 * index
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
            onWheel: (wheel) => {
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

    function scrollTo(x) {
        flick.contentX = Math.min(Math.max(x, 0), Math.max(lanesWidth - width, 0))
    }

    function pressAt(x, y) {
        const cell = BeatSteps.cellAt(x, y, lanesX, rows.length, stepCount, rowStride)
        if (!cell.valid)
            return
        stepToggled(cell.flat, stepStates[cell.flat] !== true)
        lastRow = cell.row
        lastStep = cell.column
    }

    function dragAt(x, y) {
        const cell = BeatSteps.cellAt(x, y, lanesX, rows.length, stepCount, rowStride)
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

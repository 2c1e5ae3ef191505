pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup
import "Num.js" as Num
import "Models.js" as Models
import "WheelUnits.js" as WheelUnits

// The inside of the tracks panel: the header strip, a 1 px separator and the list area, where a
// TrackRow stands for each track name in view, 64 × zoom high, shifted up by the arrangement's vertical scroll and
// clipped to the area, so every row stays beside its lane. The list never scrolls or zooms by itself.
// It owns the two pop-ups: each opening makes a fresh one (closing the one open before) 4 px below
// the top of the scrolled content, and a pick raises one request and closes it. Alt with the wheel
// anywhere over the list area, rows or the empty space below them, goes on as the lanes' wheel does
// (`zoomWheel`, in the timeline wheel's units, at a height measured as the arrangement's), so that one
// notch zooms the rows by the same step over either.
Item {
    id: list

    property real rowWidth: 0
    property real panelHeight: 0
    property real headerHeight: 30
    property real scrollY: 0
    property real zoomY: 1
    property int selectedTrack: 0
    // The row whose readout is typed into or whose fader is dragged, made while out of view; -1: none.
    property int heldRow: -1
    property var trackNames: []
    property var trackColors: []
    property var trackKinds: []
    property var mixerMuted: []
    property var mixerSoloed: []
    property var mixerArmed: []
    property var mixerVolumes: []
    property var meterLeftClips: []
    property var meterLeftLevels: []
    property var meterLeftPeaks: []
    property var meterRightClips: []
    property var meterRightLevels: []
    property var meterRightPeaks: []

    readonly property real rowHeight: Num.f32(zoomY * 64)
    // Read so that rows coming or going in the application's model are followed.
    readonly property int trackCount: Models.watchedCount(trackNames)
    readonly property real contentHeight: Num.f32(trackCount * 64 * zoomY)
    readonly property real contentWidth: rowWidth
    readonly property real listHeight: panelHeight - headerHeight - 1
    readonly property real popupY: headerHeight - scrollY + 1 + 4
    // The open pop-ups, or null.
    property alias colorPopup: colorOpener.popup
    property alias addTrackPopup: addTrackOpener.popup

    signal addTrack(string kindCode)
    signal recolorTrack(int trackIndex, int color)
    signal trackClicked(int index)
    signal zoomWheel(real dx, real dy, real y)
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal openColorPopup()
    signal openAddTrack()
    signal focusReleased()              // a row's dB field gave up the keyboard

    width: rowWidth
    height: panelHeight

    TrackListHeader {
        objectName: "trackListHeader"
        width: list.rowWidth
        onOpenColorPopup: list.openColorPopup()
        onOpenAddTrack: list.openAddTrack()
    }

    Rectangle {
        objectName: "separator"
        y: list.headerHeight
        width: list.rowWidth
        height: 1
        color: Theme.themeIndex === 6 ? Theme.background : Theme.surface
    }

    Item {
        objectName: "listArea"
        y: list.headerHeight + 1
        width: list.rowWidth
        height: Math.max(list.listHeight, 0)
        clip: true

        // Under the rows, whose own areas leave the wheel alone.
        MouseArea {
            objectName: "zoomWheelArea"
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => {
                if (!(wheel.modifiers & Qt.AltModifier)) {
                    wheel.accepted = false
                    return
                }
                const units = WheelUnits.of(wheel)
                list.zoomWheel(units.dx, units.dy, list.headerHeight + 1 + wheel.y)
            }
        }

        Item {
            id: column
            objectName: "rowColumn"
            y: -list.scrollY
            width: list.rowWidth
            height: list.contentHeight

            // Rows are made for the tracks in view and a row beyond either edge (and for the row being
            // typed into or dragged in, wherever it lies), so a track out of view costs no items.
            RowWindow {
                id: shownRows
                listCount: list.trackCount
                rowHeight: list.rowHeight
                top: list.scrollY
                height: list.listHeight
                margin: list.rowHeight
                keep: list.heldRow
            }

            Item {
                id: rows
                objectName: "rows"
                width: list.rowWidth
                height: list.contentHeight

                readonly property alias count: rowRepeater.count
                // The row made for track `index`, or null where it is not made.
                function itemAt(index) { return rowRepeater.itemAt(shownRows.indexOf(index)) }

                Repeater {
                    id: rowRepeater
                    model: shownRows
                    TrackRow {
                        trackNames: list.trackNames
                        rowHeight: list.rowHeight
                        rowWidth: list.rowWidth
                        contentWidth: list.contentWidth
                        scrollY: list.scrollY
                        listHeight: list.listHeight
                        selectedTrack: list.selectedTrack
                        trackColors: list.trackColors
                        trackKinds: list.trackKinds
                        mixerMuted: list.mixerMuted
                        mixerSoloed: list.mixerSoloed
                        mixerArmed: list.mixerArmed
                        mixerVolumes: list.mixerVolumes
                        meterLeftClips: list.meterLeftClips
                        meterLeftLevels: list.meterLeftLevels
                        meterLeftPeaks: list.meterLeftPeaks
                        meterRightClips: list.meterRightClips
                        meterRightLevels: list.meterRightLevels
                        meterRightPeaks: list.meterRightPeaks
                        onClicked: (index) => list.trackClicked(index)
                        onMixerChannelChanged: (parameter, channel, value) => list.mixerChannelChanged(parameter, channel, value)
                        onFocusReleased: list.focusReleased()
                        onHeldChanged: {
                            if (held)
                                list.heldRow = index
                            else if (list.heldRow === index)
                                list.heldRow = -1
                        }
                    }
                }
            }
        }
    }

    PopupOpener { id: colorOpener; source: "TrackColorPopup.qml" }
    PopupOpener { id: addTrackOpener; source: "AddTrackPopup.qml" }

    function show(opener, x) {
        const popup = opener.open(list, { x: x, y: list.popupY })
        popup.open()
        return popup
    }

    onOpenColorPopup: {
        const popup = show(colorOpener, rowWidth - 210)
        popup.trackColors = Qt.binding(() => list.trackColors)
        popup.selectedTrack = Qt.binding(() => list.selectedTrack)
        popup.picked.connect(list.pickColor)
    }
    onOpenAddTrack: {
        const popup = show(addTrackOpener, rowWidth - 220)
        popup.chosen.connect(list.pickKind)
    }

    // A pick: the request with the track selected now, then the pop-up goes.
    function pickColor(color) {
        recolorTrack(selectedTrack, color)
        const popup = colorPopup
        colorPopup = null
        if (popup)
            popup.close()
    }
    function pickKind(kindCode) {
        addTrack(kindCode)
        const popup = addTrackPopup
        addTrackPopup = null
        if (popup)
            popup.close()
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// The column of instrument rows at the left of the sequencer: the caption row, then one BeatTrackRow
// per entry of `rows` at y 33 + 30 × i, fed by index from the per-row lists. Edits are written into
// the list first and then reported with the row and a key; a name press selects the row. The rows
// stand in a band between the captions and the 12 px at the bottom, scrolled up by `rowsScroll`; the
// wheel over them asks the panel for another scroll.
Rectangle {
    id: list

    property var rows: []
    property var rowNames: []
    property var activeFlags: []
    property var rowColors: []
    property var channels: []
    property var pans: []
    property var sampleNames: []
    property var soloFlags: []
    property var volumes: []
    property int dropRow: -1
    property int selectedRow: 0
    property int menuRow: -1
    property real rowsScroll: 0

    signal scrollRequested(real y)
    signal openRowInSampler(int row)
    signal rowParamChanged(string key, int row, real value)
    signal previewRow(int row)
    signal selectRow(int row)

    radius: 6
    color: Theme.inset
    border.width: 1
    border.color: Theme.surface

    function entry(values, i, fallback) {
        return values && i < values.length && values[i] !== undefined ? values[i] : fallback
    }

    BeatStepHeader {
        objectName: "captions"
        width: list.width
    }

    MouseArea {
        objectName: "rowsWheel"
        y: 33
        width: list.width
        height: rowsBand.height
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => list.scrollRequested(list.rowsScroll - wheel.angleDelta.y / 2)
    }

    Item {
        id: rowsBand
        objectName: "rowsBand"
        y: 33
        width: list.width
        height: Math.max(list.height - 45, 0)
        clip: true

        Repeater {
            model: list.rows
            BeatTrackRow {
                required property int index
                x: 8
                y: 30 * index - list.rowsScroll
                width: list.width - 16
                rowIndex: index
                name: list.entry(list.rowNames, index, "")
                sampleName: list.entry(list.sampleNames, index, "")
                active: list.entry(list.activeFlags, index, false)
                solo: list.entry(list.soloFlags, index, false)
                channel: list.entry(list.channels, index, 0)
                pan: list.entry(list.pans, index, 0)
                volume: list.entry(list.volumes, index, 0)
                rowColor: list.entry(list.rowColors, index, "#00000000")
                selected: list.selectedRow === index
                dropHover: list.dropRow === index
                menuRow: list.menuRow
                onMenuRowChanged: {
                    if (list.menuRow !== menuRow)
                        list.menuRow = menuRow
                    menuRow = Qt.binding(() => list.menuRow)
                }
                onActiveToggled: (a) => list.edited(list.activeFlags, index, a, "active", a ? 1 : 0)
                onSoloToggled: (s) => list.edited(list.soloFlags, index, s, "solo", s ? 1 : 0)
                onChannelEdited: (c) => list.edited(list.channels, index, c, "channel", c)
                onPanEdited: (p) => list.edited(list.pans, index, p, "pan", p)
                onVolumeEdited: (v) => list.edited(list.volumes, index, v, "volume", v)
                onNamePressed: {
                    list.selectedRow = index
                    list.selectRow(index)
                }
                onOpenInSampler: list.openRowInSampler(index)
                onPreview: list.previewRow(index)
            }
        }
    }

    function edited(values, i, value, key, reported) {
        if (values && i < values.length)
            values[i] = value
        rowParamChanged(key, i, reported)
    }
}

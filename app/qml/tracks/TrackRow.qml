import QtQuick
import "Contrast.js" as Contrast
import "Num.js" as Num
import "TrackKinds.js" as TrackKinds
import Zorvi.markup

// One track of the track list, 64 × zoom high and as wide as the list: colour strip, badge and name
// with the track's kind, the volume area, M, S, A and the record button, and the meter at the right.
// M, S and record show the mixer's muted, soloed and armed flags of the track's channel and a click
// asks the mixer for the opposite, as a strip does; the fader shows the channel's volume. A stays the
// row's own look. A click on the row selects it; Alt with the wheel is the list's (it zooms the rows).
// The list binds its geometry, its selection and its lists down into the row; the row's requests go
// up as signals. The volume area is made the first time the row has room for its fader, and kept.
Item {
    id: row

    // The track the row stands for, as the list's row window names it.
    required property int listIndex
    readonly property int index: listIndex
    // The list's geometry and selection.
    property real rowHeight: 64
    property real rowWidth: 0
    property real contentWidth: 0
    property real scrollY: 0
    property real listHeight: 0
    property int selectedTrack: 0
    // The list's lists, read at the row's index.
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

    readonly property string trackName: nameRow.value === undefined || nameRow.value === null ? "" : String(nameRow.value)
    readonly property bool selected: selectedTrack === index
    readonly property int trackKind: typeof kindRow.value === "number" ? kindRow.value : 1
    readonly property color trackColor: {
        const c = colorRow.value
        if (colorRow.index < colorRow.count && typeof c === "number" && c !== 0)
            return Palettes.colorAt(Num.toInt(c))
        return index === 2 ? Theme.highlight : Theme.green
    }
    // What the row is drawn on (the list's panel), under its highlight, and under the badge: the row's
    // texts in the track's colour are moved toward the text colour where that colour cannot be read there.
    property color backdrop: Theme.border
    readonly property color rowBack: Qt.tint(backdrop, highlight.color)
    readonly property color badgeBack: Qt.tint(rowBack, badge.color)
    property real stripWidth: selected ? 8 : 5
    Behavior on stripWidth { NumberAnimation { duration: 100 } }

    readonly property bool muteOn: mutedRow.value === true
    readonly property bool soloOn: soloedRow.value === true
    property bool aOn: false
    readonly property bool recordOn: armedRow.value === true
    // The channel's volume (0 … 1, 0.75 is 0 dB); 0 dB while the mixer has no row for the track.
    readonly property real channelVolume: typeof volumeRow.value === "number" ? volumeRow.value : 0.75
    // The volume area once made (a TrackRowVolume, whose file is loaded then; null before), and where the
    // fader stands.
    property var volumeArea: null
    readonly property real volume: volumeArea ? volumeArea.volume : channelVolume
    readonly property real faderWidth: cells[2].size - 20

    readonly property bool meterLeftClip: leftClipRow.value === true
    readonly property bool meterRightClip: rightClipRow.value === true
    readonly property real meterLeftLevel: number(leftLevelRow.value)
    readonly property real meterRightLevel: number(rightLevelRow.value)
    readonly property real meterLeftPeak: number(leftPeakRow.value)
    readonly property real meterRightPeak: number(rightPeakRow.value)

    // The content row: badge, name column, volume area (the only cell that stretches), M S A, record.
    readonly property real contentLength: contentWidth - 34
    readonly property var cells: BoxLayout.solve(
        [{ fixed: 28 }, { min: 0, preferred: Math.ceil(Math.max(nameText.implicitWidth, kindLabel.implicitWidth)) },
         { min: 0, stretch: 1 }, { fixed: 58 }, { fixed: 18 }], contentLength, 10)

    signal clicked(int index)
    // What the row asks the mixer for, as a strip asks: parameter, channel (the row's index), value.
    signal mixerChannelChanged(string parameter, int channel, real value)
    signal focusReleased()              // the dB field gave up the keyboard

    function number(value) { return typeof value === "number" ? value : 0 }

    // The mixer's flags: the opposite of what the row shows is asked for, and the row follows the
    // mixer's list when the application has stored it.
    function toggle(parameter, on) {
        mixerChannelChanged(parameter, index, on ? 0.0 : 1.0)
    }

    // Too narrow for a fader (as in the window's first layout) the volume area would show nothing: it is
    // made the first time the row has room for it, and kept (narrowed again, it hides itself). It stands
    // in its cell (nothing else of the row lies there) and follows the cell, the row's height and the
    // channel's volume.
    // Whether there is room is first asked once the row is complete: while it is being made its cells
    // pass through widths it does not end with.
    property bool complete: false
    Component.onCompleted: {
        complete = true
        makeVolumeArea()
    }
    onFaderWidthChanged: makeVolumeArea()
    onCellsChanged: placeVolumeArea()
    onRowHeightChanged: placeVolumeArea()
    onChannelVolumeChanged: {
        if (volumeArea)
            volumeArea.channelVolume = channelVolume
    }
    function makeVolumeArea() {
        if (!complete || volumeArea !== null || faderWidth <= 0)
            return
        volumeArea = Qt.createComponent("TrackRowVolume.qml").createObject(row, { objectName: "volumeArea" })
        volumeArea.channelVolume = channelVolume
        placeVolumeArea()
        volumeArea.volumeEdited.connect((volume) => row.mixerChannelChanged("volume", row.index, volume))
        volumeArea.focusReleased.connect(() => row.focusReleased())
    }
    function placeVolumeArea() {
        if (!volumeArea)
            return
        volumeArea.x = 10 + cells[2].pos
        volumeArea.width = cells[2].size
        volumeArea.height = rowHeight
    }

    ListRow { id: nameRow; model: row.trackNames; index: row.index }
    ListRow { id: colorRow; model: row.trackColors; index: row.index }
    ListRow { id: kindRow; model: row.trackKinds; index: row.index }
    ListRow { id: mutedRow; model: row.mixerMuted; index: row.index }
    ListRow { id: soloedRow; model: row.mixerSoloed; index: row.index }
    ListRow { id: armedRow; model: row.mixerArmed; index: row.index }
    ListRow { id: volumeRow; model: row.mixerVolumes; index: row.index }
    ListRow { id: leftClipRow; model: row.meterLeftClips; index: row.index }
    ListRow { id: leftLevelRow; model: row.meterLeftLevels; index: row.index }
    ListRow { id: leftPeakRow; model: row.meterLeftPeaks; index: row.index }
    ListRow { id: rightClipRow; model: row.meterRightClips; index: row.index }
    ListRow { id: rightLevelRow; model: row.meterRightLevels; index: row.index }
    ListRow { id: rightPeakRow; model: row.meterRightPeaks; index: row.index }

    y: index * rowHeight
    width: rowWidth
    height: rowHeight
    // While its readout is typed into or its fader dragged, the list keeps the row made out of view.
    readonly property bool held: volumeArea !== null && (volumeArea.dragging || volumeArea.readout.activeFocus)
    // A row scrolled wholly out of the list area is hidden, unless an edit holds it: hiding it would take
    // the keyboard or the pointer from the edit.
    readonly property bool inView: y + height > scrollY && y < scrollY + listHeight
    visible: inView || held

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.selected ? Theme.border : Theme.inset
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    Rectangle {
        id: highlight
        objectName: "highlight"
        width: row.contentWidth
        height: row.rowHeight
        color: row.selected ? Qt.rgba(row.trackColor.r, row.trackColor.g, row.trackColor.b, row.trackColor.a * 0.12)
             : touch.containsMouse ? Qt.rgba(Theme.border.r, Theme.border.g, Theme.border.b, Theme.border.a * 0.55)
             : "transparent"
        // Fully transparent (an unselected row without the pointer, once the fade is over) it draws nothing.
        visible: color.a > 0
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    Rectangle {
        objectName: "colorStrip"
        y: 7
        width: row.stripWidth
        height: row.rowHeight - 14
        radius: 2
        color: row.trackColor
    }
    Rectangle {
        objectName: "separatorLine"
        y: row.rowHeight - 1
        width: row.contentWidth
        height: 1
        color: Theme.surface
        opacity: row.selected ? 1.0 : 0.7
    }
    MouseArea {
        id: touch
        objectName: "rowTouch"
        width: row.contentWidth
        height: row.rowHeight
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked(row.index)
    }

    // The content row starts 10 px in; its cells stand straight in the row.
    Rectangle {
        id: badge
        objectName: "badge"
        x: 10 + row.cells[0].pos
        y: (row.rowHeight - 28) / 2
        width: 28
        height: 28
        radius: 7
        color: Qt.rgba(row.trackColor.r, row.trackColor.g, row.trackColor.b, row.trackColor.a * 0.16)
        border.width: row.selected ? 1 : 0
        border.color: Qt.rgba(row.trackColor.r, row.trackColor.g, row.trackColor.b, row.trackColor.a * 0.65)
        Text {
            objectName: "badgeLetter"
            anchors.fill: parent
            text: TrackKinds.letter(row.trackKind)
            font.pixelSize: 11
            font.weight: Font.ExtraBold
            color: Contrast.readable(row.trackColor, row.badgeBack, Theme.text, 4.5)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // The name over the kind, centred together in the name cell.
    Text {
        id: nameText
        objectName: "trackName"
        x: 10 + row.cells[1].pos
        y: (row.rowHeight - nameText.implicitHeight - 2 - kindLabel.implicitHeight) / 2
        width: row.cells[1].size
        text: row.trackName
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: Contrast.readable(Theme.text, row.rowBack, Theme.white, 4.5)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: kindLabel
        objectName: "kindLabel"
        x: 10 + row.cells[1].pos
        y: nameText.y + nameText.implicitHeight + 2
        width: row.cells[1].size
        text: TrackKinds.label(row.trackKind)
        font.pixelSize: 8
        font.weight: Font.DemiBold
        color: Contrast.readable(row.selected ? row.trackColor : Theme.textMuted, row.rowBack, Theme.text, 4.5)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // M, S and A, 20 px apart in their 58 px cell.
    TrackToggleButton {
        objectName: "muteButton"
        x: 10 + row.cells[3].pos
        y: (row.rowHeight - 18) / 2
        label: "M"
        active: row.muteOn
        activeColor: Theme.amber
        onClicked: row.toggle("muted", row.muteOn)
    }
    TrackToggleButton {
        objectName: "soloButton"
        x: 10 + row.cells[3].pos + 20
        y: (row.rowHeight - 18) / 2
        label: "S"
        active: row.soloOn
        activeColor: row.trackColor
        onClicked: row.toggle("soloed", row.soloOn)
    }
    TrackToggleButton {
        objectName: "aButton"
        x: 10 + row.cells[3].pos + 40
        y: (row.rowHeight - 18) / 2
        label: "A"
        active: row.aOn
        activeColor: "#FF8C00"
        onClicked: row.aOn = !row.aOn
    }

    TrackRecordButton {
        objectName: "recordButton"
        x: 10 + row.cells[4].pos
        y: (row.rowHeight - 18) / 2
        active: row.recordOn
        activeColor: Theme.red
        onClicked: row.toggle("arm", row.recordOn)
    }

    TrackRowChip {
        objectName: "meter"
        x: row.rowWidth - 12
        y: 2
        width: 12
        height: row.rowHeight - 4
        gap: 1
        troughColor: Theme.background
        leftLevel: row.meterLeftLevel
        leftPeak: row.meterLeftPeak
        leftClip: row.meterLeftClip
        rightLevel: row.meterRightLevel
        rightPeak: row.meterRightPeak
        rightClip: row.meterRightClip
    }
}

import QtQuick
import Zorvi
import "Num.js" as Num
import "TrackKinds.js" as TrackKinds

// One track of the track list, 64 × zoom high and as wide as the list: colour strip, badge and name
// with the track's kind, the volume area, M, S, A and the record button, and the meter at the right.
// M, S and record show the mixer's muted, soloed and armed flags of the track's channel and a click
// asks the mixer for the opposite, as a strip does; the fader shows the channel's volume. A stays the
// row's own look. A click on the row selects it; Alt with the wheel is the list's (it zooms the rows).
Item {
    id: row

    required property int index
    required property var modelData
    property Item body: null

    readonly property string trackName: modelData === undefined || modelData === null ? "" : String(modelData)
    readonly property real rowHeight: body.rowHeight
    readonly property bool selected: Math.abs(body.selectedTrack - index) < 0.000001
    readonly property int trackKind: typeof kindRow.value === "number" ? kindRow.value : 1
    readonly property color trackColor: {
        const c = colorRow.value
        if (colorRow.index < colorRow.count && typeof c === "number" && c !== 0)
            return Palettes.colorAt(Num.toInt(c))
        return index === 2 ? Theme.highlight : Theme.green
    }
    property real stripWidth: selected ? 8 : 5
    Behavior on stripWidth { NumberAnimation { duration: 100 } }

    readonly property bool muteOn: mutedRow.value === true
    readonly property bool soloOn: soloedRow.value === true
    property bool aOn: false
    readonly property bool recordOn: armedRow.value === true
    // The channel's volume (0 … 1, 0.75 is 0 dB); 0 dB while the mixer has no row for the track.
    readonly property real channelVolume: typeof volumeRow.value === "number" ? volumeRow.value : 0.75
    readonly property alias volume: volumeArea.volume
    readonly property real faderWidth: volumeArea.faderWidth

    readonly property bool meterLeftClip: leftClipRow.value === true
    readonly property bool meterRightClip: rightClipRow.value === true
    readonly property real meterLeftLevel: number(leftLevelRow.value)
    readonly property real meterRightLevel: number(rightLevelRow.value)
    readonly property real meterLeftPeak: number(leftPeakRow.value)
    readonly property real meterRightPeak: number(rightPeakRow.value)

    // The content row: badge, name column, volume area (the only cell that stretches), M S A, record.
    readonly property real contentLength: body.contentWidth - 34
    readonly property var cells: BoxLayout.solve(
        [{ fixed: 28 }, { min: 0, preferred: Math.ceil(Math.max(nameText.implicitWidth, kindLabel.implicitWidth)) },
         { min: 0, stretch: 1 }, { fixed: 58 }, { fixed: 18 }], contentLength, 10)

    signal clicked(int index)
    signal muteToggled(int index)
    signal soloToggled(int index)
    signal aToggled(int index)
    signal recordToggled(int index)
    signal volumeEdited(real volume)
    signal volumeTextEntered(string text)

    function number(value) { return typeof value === "number" ? value : 0 }

    // The mixer's flags: the opposite of what the row shows is asked for, and the row follows the
    // mixer's list when the application has stored it.
    function toggle(parameter, on) {
        body.mixerChannelChanged(parameter, index, on ? 0.0 : 1.0)
    }

    ListRow { id: colorRow; model: row.body.trackColors; index: row.index }
    ListRow { id: kindRow; model: row.body.trackKinds; index: row.index }
    ListRow { id: mutedRow; model: row.body.mixerMuted; index: row.index }
    ListRow { id: soloedRow; model: row.body.mixerSoloed; index: row.index }
    ListRow { id: armedRow; model: row.body.mixerArmed; index: row.index }
    ListRow { id: volumeRow; model: row.body.mixerVolumes; index: row.index }
    ListRow { id: leftClipRow; model: row.body.meterLeftClips; index: row.index }
    ListRow { id: leftLevelRow; model: row.body.meterLeftLevels; index: row.index }
    ListRow { id: leftPeakRow; model: row.body.meterLeftPeaks; index: row.index }
    ListRow { id: rightClipRow; model: row.body.meterRightClips; index: row.index }
    ListRow { id: rightLevelRow; model: row.body.meterRightLevels; index: row.index }
    ListRow { id: rightPeakRow; model: row.body.meterRightPeaks; index: row.index }

    y: index * rowHeight
    width: body.rowWidth
    height: rowHeight
    // A row scrolled wholly out of the list area is hidden, unless its readout is being typed into.
    readonly property bool inView: y + height > body.scrollY && y < body.scrollY + body.listHeight
    visible: inView || volumeArea.readout.activeFocus

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.selected ? Theme.border : Theme.inset
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    Rectangle {
        objectName: "highlight"
        width: body.contentWidth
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
        width: body.contentWidth
        height: 1
        color: Theme.surface
        opacity: row.selected ? 1.0 : 0.7
    }
    MouseArea {
        id: touch
        objectName: "rowTouch"
        width: body.contentWidth
        height: row.rowHeight
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked(row.index)
    }

    // The content row starts 10 px in; its cells stand straight in the row.
    Rectangle {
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
            color: row.trackColor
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
        color: Theme.text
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
        color: row.selected ? row.trackColor : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    TrackRowVolume {
        id: volumeArea
        objectName: "volumeArea"
        x: 10 + row.cells[2].pos
        width: row.cells[2].size
        height: row.rowHeight
        channelVolume: row.channelVolume
        onVolumeEdited: (volume) => {
            row.body.mixerChannelChanged("volume", row.index, volume)
            row.volumeEdited(volume)
        }
        onTextEntered: (text) => row.volumeTextEntered(text)
        onFocusReleased: row.body.focusReleased()
    }

    // M, S and A, 20 px apart in their 58 px cell.
    TrackToggleButton {
        objectName: "muteButton"
        x: 10 + row.cells[3].pos
        y: (row.rowHeight - 18) / 2
        label: "M"
        active: row.muteOn
        activeColor: Theme.amber
        onClicked: { row.toggle("muted", row.muteOn); row.muteToggled(row.index) }
    }
    TrackToggleButton {
        objectName: "soloButton"
        x: 10 + row.cells[3].pos + 20
        y: (row.rowHeight - 18) / 2
        label: "S"
        active: row.soloOn
        activeColor: row.trackColor
        onClicked: { row.toggle("soloed", row.soloOn); row.soloToggled(row.index) }
    }
    TrackToggleButton {
        objectName: "aButton"
        x: 10 + row.cells[3].pos + 40
        y: (row.rowHeight - 18) / 2
        label: "A"
        active: row.aOn
        activeColor: "#FF8C00"
        onClicked: { row.aOn = !row.aOn; row.aToggled(row.index) }
    }

    TrackToggleButton {
        objectName: "recordButton"
        x: 10 + row.cells[4].pos
        y: (row.rowHeight - 18) / 2
        round: true
        icon: "tracks-record"
        active: row.recordOn
        activeColor: Theme.red
        onClicked: { row.toggle("arm", row.recordOn); row.recordToggled(row.index) }
    }

    TrackRowChip {
        objectName: "meter"
        x: body.rowWidth - 12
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

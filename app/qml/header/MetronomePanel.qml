pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The metronome pop-up's content (MetronomePopup.qml): the five click sounds and the volume bar. It
// shows the sound and the volume it is given and reports a choice: a sound's index, or the volume as the
// share of the bar's length under the pointer.
Item {
    id: panel

    property int metronomeSound: 0
    property real metronomeVolume: 0.7

    signal soundChosen(int index)
    signal volumeChosen(real share)

    readonly property real labelHeight: Math.ceil(volumeLabel.implicitHeight)
    readonly property var rows: BoxLayout.solve([{ min: Math.ceil(title.implicitHeight) }, { fixed: 24 },
                                                 { min: Math.max(labelHeight, 5) }], 126, 8, 10, 10)

    Text {
        id: title
        x: 10
        y: panel.rows[0].pos
        width: 200
        height: panel.rows[0].size
        text: "METRONOME"
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        objectName: "soundRow"
        x: 10
        y: panel.rows[1].pos
        spacing: 4
        Repeater {
            model: ["CLICK", "WOOD", "BEEP", "SOFT", "HIGH"]
            MetronomeSoundChip {
                required property string modelData
                name: modelData
                selectedSound: panel.metronomeSound
                onChosen: (index) => panel.soundChosen(index)
            }
        }
    }

    Item {
        id: volumeRow
        x: 10
        y: panel.rows[2].pos
        width: 200
        height: panel.rows[2].size
        readonly property var cells: BoxLayout.solve([{ min: Math.ceil(volumeLabel.implicitWidth) },
                                                      { min: 0, stretch: 1 }], 200, 16)

        Text {
            id: volumeLabel
            x: volumeRow.cells[0].pos
            width: volumeRow.cells[0].size
            height: volumeRow.height
            verticalAlignment: Text.AlignVCenter
            text: "VOLUME"
            font.pixelSize: 9
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle {
            id: track
            objectName: "volumeTrack"
            x: volumeRow.cells[1].pos
            width: volumeRow.cells[1].size
            height: 5
            color: Theme.inset

            Rectangle {
                objectName: "volumeFill"
                height: 5
                width: panel.metronomeVolume * track.width
                x: (track.width - width) / 2
                color: Theme.accent
            }

            MouseArea {
                objectName: "volumeArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onPositionChanged: (mouse) => panel.volumeChosen(mouse.x / track.width)
                onReleased: (mouse) => {
                    if ((mouse.x >= 0 && mouse.x <= width && mouse.y >= 0 && mouse.y <= height))
                        panel.volumeChosen(mouse.x / track.width)
                }
            }
        }
    }
}

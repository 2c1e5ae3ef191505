import QtQuick
import QtQuick.Templates as T
import Zorvi

// The metronome's settings: its five click sounds and a volume bar. It keeps nothing: it shows the
// transport bar's sound and volume and writes there (the bar then reports the change). Closes only on
// a press outside it.
T.Popup {
    id: popup

    required property Item transport

    width: 220
    height: 126
    padding: 0
    closePolicy: T.Popup.CloseOnPressOutside
    background: Rectangle {
        radius: 6
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
    }

    contentItem: Item {
        readonly property real labelHeight: Math.ceil(volumeLabel.implicitHeight)
        readonly property var rows: BoxLayout.solve([{ min: Math.ceil(title.implicitHeight) }, { fixed: 24 },
                                                     { min: Math.max(labelHeight, 5) }], 126, 8, 10, 10)

        Text {
            id: title
            x: 10
            y: parent.rows[0].pos
            width: 200
            height: parent.rows[0].size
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
            y: parent.rows[1].pos
            spacing: 4
            Repeater {
                model: ["CLICK", "WOOD", "BEEP", "SOFT", "HIGH"]
                MetronomeSoundChip {
                    required property string modelData
                    name: modelData
                    selectedSound: popup.transport.metronomeSound
                    onChosen: (index) => popup.transport.chooseSound(index)
                }
            }
        }

        Item {
            id: volumeRow
            x: 10
            y: parent.rows[2].pos
            width: 200
            height: parent.rows[2].size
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
                    width: popup.transport.metronomeVolume * track.width
                    x: (track.width - width) / 2
                    color: Theme.accent
                }

                MouseArea {
                    objectName: "volumeArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    property bool moved: false
                    onPressed: moved = false
                    onPositionChanged: (mouse) => {
                        moved = true
                        popup.transport.chooseVolume(mouse.x / track.width)
                    }
                    onReleased: (mouse) => {
                        if ((mouse.x >= 0 && mouse.x <= width && mouse.y >= 0 && mouse.y <= height))
                            popup.transport.chooseVolume(mouse.x / track.width)
                    }
                }
            }
        }
    }

    onClosed: destroy()
}

import QtQuick
import "Num.js" as Num
import Zorvi.markup

// One instrument row of the track list: pan and volume knobs, channel box, "M", "S" and the coloured
// name cell. Every control first writes the row's own property, then reports the new value; a left
// press on the name selects (and, with a sample, opens it in the sampler and previews it), a right
// press opens or closes the track menu for this row.
Rectangle {
    id: row

    property string name: "Kick"
    property string sampleName: ""
    readonly property bool hasSample: sampleName !== ""
    property int channel: 0
    property real volume: 1.0
    property real pan: 0.0
    property bool active: true
    property bool solo: false
    property bool selected: false
    property bool dropHover: false
    property color rowColor: Theme.accent
    property int rowIndex: 0
    property int menuRow: -1

    signal namePressed()
    signal openInSampler()
    signal preview()
    signal activeToggled(bool active)
    signal soloToggled(bool solo)
    signal channelEdited(int channel)
    signal panEdited(real pan)
    signal volumeEdited(real volume)

    height: 30
    radius: 4
    color: selected ? Theme.border : "#00000000"
    border.width: selected ? 1 : 0
    border.color: Theme.accent

    readonly property var spans: BoxLayout.solve([{ fixed: 28 }, { fixed: 28 }, { fixed: 30 }, { fixed: 22 }, { fixed: 22 },
                                                  { min: 0, stretch: 1 }], width, 2, 1, 1, BoxLayout.Stretch)

    BeatRowKnob {
        objectName: "panKnob"
        x: row.spans[0].pos
        y: 1
        width: 28
        height: 28
        value: (row.pan + 1) / 2
        onValueEdited: (v) => {
            row.pan = Num.f32(2 * v - 1)
            row.panEdited(row.pan)
        }
    }
    SmallKnob {
        objectName: "volumeKnob"
        x: row.spans[1].pos
        y: 1
        width: 28
        height: 28
        value: row.volume
        onValueEdited: (v) => {
            row.volume = v
            row.volumeEdited(v)
        }
    }
    Rectangle {
        objectName: "channelBox"
        x: row.spans[2].pos
        y: 3
        width: 30
        height: 24
        radius: 4
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
        Text {
            anchors.fill: parent
            text: NumberText.whole(row.channel + 1)
            font.pixelSize: 14
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                row.channel = (((row.channel + 1) % 16) + 16) % 16
                row.channelEdited(row.channel)
            }
        }
    }
    BeatToggleButton {
        objectName: "muteButton"
        x: row.spans[3].pos
        y: 3
        label: "M"
        lit: !row.active
        onClicked: {
            row.active = !row.active
            row.activeToggled(row.active)
        }
    }
    BeatToggleButton {
        objectName: "soloButton"
        x: row.spans[4].pos
        y: 3
        label: "S"
        lit: row.solo
        onClicked: {
            row.solo = !row.solo
            row.soloToggled(row.solo)
        }
    }
    Item {
        objectName: "nameCell"
        x: row.spans[5].pos
        y: 3
        width: row.spans[5].size
        height: 24
        opacity: row.active ? 1 : 0.35

        Rectangle {
            objectName: "nameBox"
            anchors.fill: parent
            radius: 4
            color: row.rowColor
            border.width: row.dropHover ? 2 : 1
            border.color: row.dropHover || row.selected ? Theme.text : Theme.surface

            Rectangle {
                objectName: "sampleDot"
                x: 5
                y: 9.5
                width: 5
                height: 5
                radius: 2.5
                color: Theme.accent
                visible: row.hasSample
            }
            Text {
                x: 12
                width: Math.max(parent.width - 18, 0)
                height: 24
                text: row.name
                elide: Text.ElideRight
                font.pixelSize: 10
                font.weight: Font.Bold
                color: Theme.background
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            MouseArea {
                objectName: "nameArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                cursorShape: Qt.PointingHandCursor
                onPressed: (mouse) => {
                    if (mouse.button === Qt.RightButton) {
                        row.menuRow = row.menuRow === row.rowIndex ? -1 : row.rowIndex
                        return
                    }
                    row.namePressed()
                    if (row.hasSample) {
                        row.openInSampler()
                        row.preview()
                    }
                }
            }
        }
    }
}

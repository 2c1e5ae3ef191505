import QtQuick
import "Num.js" as Num
import Zorvi.markup

// One line of a strip's insert list: slot number, insert name, a power button and a remove button.
// It holds nothing of the insert: name and flag come from the flattened lists (eight entries per
// channel), and its buttons only report clicks. A row past the channel's insert count is hidden and
// keeps its 20 px place.
Item {
    id: row

    property int slot: 0
    property int channelIndex: 0
    property int insertCount: 0
    property var insertNames: []
    property var insertEnabled: []

    readonly property int entry: Num.toInt(channelIndex * 8 + slot)
    readonly property bool inUse: slot < insertCount
    readonly property bool slotEnabled: enabledRow.value === true
    readonly property string slotName: nameRow.value === undefined ? "" : String(nameRow.value)
    readonly property color powerColor: slotEnabled ? Theme.greenAlt : Theme.textMuted
    readonly property int powerState: power.pressed ? 4 : power.containsMouse ? 2 : 0
    readonly property int removeState: remove.pressed ? 4 : remove.containsMouse ? 2 : 0

    signal toggleClicked()
    signal removeClicked()

    height: 20
    visible: inUse
    opacity: slotEnabled ? 1.0 : 0.55

    ListRow { id: nameRow; model: row.insertNames; index: row.entry }
    ListRow { id: enabledRow; model: row.insertEnabled; index: row.entry }

    Rectangle {
        objectName: "body"
        anchors.fill: parent
        radius: 3
        color: Theme.background
        border.width: 1
        border.color: Theme.surface

        Text {
            objectName: "slotNumber"
            x: 5
            width: 14
            height: 20
            text: String(row.slot + 1)
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "insertLabel"
            x: 19
            width: Math.max(row.width - 51, 0)
            height: 20
            text: row.slotName
            font.pixelSize: 9
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            objectName: "powerButton"
            x: row.width - 30
            y: 3
            width: 14
            height: 14
            radius: 4
            color: row.powerState === 2 ? Theme.border : Theme.inset
            TintedIcon { x: 2; y: 2; width: 10; height: 10; name: "mixer-power"; tint: row.powerColor }
            MouseArea {
                id: power
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.toggleClicked()
            }
        }
        Rectangle {
            objectName: "removeButton"
            x: row.width - 16
            y: 3
            width: 12
            height: 14
            radius: 4
            color: row.removeState === 2 ? Theme.border : Theme.inset
            TintedIcon {
                x: 1.5; y: 2.5; width: 9; height: 9
                name: "mixer-remove"
                tint: row.removeState === 4 ? Theme.accentLight : Theme.textMuted
            }
            MouseArea {
                id: remove
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: row.removeClicked()
            }
        }
    }
}

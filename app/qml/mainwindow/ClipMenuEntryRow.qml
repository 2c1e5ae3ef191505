import QtQuick

// One row of the clip context menu: a 24 px entry that tints under the pointer and reports its id
// when clicked, or a 1 px separator. A separator or disabled entry takes no pointer input, so its
// clicks reach the menu's dismiss area.
Item {
    id: row

    required property var modelData
    required property int index
    readonly property bool separator: modelData.separator === true
    readonly property bool active: !separator && modelData.disabled !== true

    signal clicked(string entryId)

    objectName: "clipMenuRow" + index
    width: 146
    height: separator ? 1 : 24

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: row.active && area.containsMouse
            ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.accent.a * 0.18) : "transparent"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: row.active
        hoverEnabled: true
        onClicked: row.clicked(row.modelData.id)
    }

    ClipMenuSeparator {
        visible: row.separator
    }

    ClipMenuEntryLabel {
        visible: !row.separator
        entry: row.modelData
    }
}

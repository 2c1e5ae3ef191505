import QtQuick

// One tab of the panel switcher: its label on a 15 px high rounded box as wide as the label needs
// (at least 20 px), coloured by its state, and a click that asks for its panel.
Item {
    id: tab

    property string label: ""
    property int panel: 0
    property int activePanel: -1
    // 0 normal, 2 hover, 3 active, 4 pressed: hovering only shows on an inactive tab, and a press
    // shows the resting colours, also on the active tab.
    readonly property int tabState: area.containsMouse && panel !== activePanel && !area.pressed ? 2
                                    : panel === activePanel && !area.pressed ? 3
                                    : area.pressed ? 4 : 0

    signal selectPanel()

    width: Math.max(Math.ceil(text.implicitWidth) + 14, 20)
    height: 15

    Rectangle {
        objectName: "tabFrame"
        anchors.fill: parent
        radius: 2
        border.width: 1
        color: tab.tabState === 2 ? Theme.border : tab.tabState === 3 ? Theme.accent : Theme.inset
        border.color: tab.tabState === 3 ? Theme.accent : Theme.surface
    }

    Text {
        id: text
        objectName: "tabLabel"
        x: (tab.width - width) / 2
        y: (tab.height - height) / 2
        text: tab.label
        font.pixelSize: 11
        color: tab.tabState === 2 ? Theme.accent : tab.tabState === 3 ? Theme.textOnAccent : Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: tab.label
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.selectPanel()
    }
}

import QtQuick
import "Contrast.js" as Contrast
import Zorvi.markup

// A tab of the explorer's tab bar: a 15 px icon and a one-line label, centred as a pair between 7 px
// paddings. It lights up while it is the active tab or hovered; the tab bar decides what a click does.
// An empty icon still keeps its cell, so the label stays where it would be beside an icon.
Rectangle {
    id: tab

    property string text: ""
    property string icon: ""            // the icon's name (icons/<name>.svg)
    property bool active: false

    readonly property bool hovered: touch.containsMouse && !active

    signal clicked()

    readonly property var cells: [{fixed: 15}, {min: 0, preferred: Math.ceil(label.implicitWidth), stretch: 1}]
    readonly property var spans: BoxLayout.solve(cells, width, 5, 7, 7, BoxLayout.Center)
    readonly property var widthInfo: BoxLayout.info(cells, 5, 7, 7, BoxLayout.Center)

    height: 26
    implicitWidth: Math.ceil(label.implicitWidth) + 34
    implicitHeight: 26
    radius: 3
    color: active || hovered ? Theme.border : "transparent"

    TintedIcon {
        objectName: "tabIcon"
        x: tab.spans[0].pos
        y: 5.5
        width: 15
        height: 15
        name: tab.icon
        visible: tab.icon !== ""
        tint: tab.active ? Theme.accent : Theme.textMuted
    }
    Text {
        id: label
        objectName: "tabLabel"
        x: tab.spans[1].pos
        width: tab.spans[1].size
        y: (26 - implicitHeight) / 2
        text: tab.text
        font.pixelSize: 11
        color: tab.active ? Theme.text : Contrast.readable(Theme.textMuted, Theme.border, Theme.text, 4.5)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.clicked()
    }
}

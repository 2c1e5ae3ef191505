import QtQuick
import Zorvi.markup

// One card of the add-track chooser (38 high, as wide as the chooser makes it): a tinted icon on a
// faint wash of the accent, the title and a one-line description, lit while the pointer is over it.
Item {
    id: card

    property string title: ""
    property string description: ""
    property string icon: ""
    property color accent: Theme.accent
    readonly property bool hovered: touch.containsMouse

    signal clicked()

    readonly property var columnCross: BoxLayout.cross({ fixed: Math.min(titleText.implicitHeight + 1 + descriptionText.implicitHeight, 38) }, 38)

    height: 38

    Rectangle {
        objectName: "cardBackground"
        anchors.fill: parent
        radius: 6
        color: card.hovered ? Theme.border : "transparent"
    }
    Rectangle {
        objectName: "iconBox"
        x: 8
        y: 6
        width: 26
        height: 26
        radius: 6
        color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, card.accent.a * 0.18)
        TintedIcon {
            objectName: "icon"
            x: 5.5
            y: 5.5
            width: 15
            height: 15
            name: card.icon
            tint: card.accent
        }
    }
    Item {
        objectName: "textColumn"
        x: 44
        y: card.columnCross.pos
        width: card.width - 52
        height: card.columnCross.size
        Text {
            id: titleText
            objectName: "title"
            width: parent.width
            text: card.title
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: descriptionText
            objectName: "description"
            y: titleText.implicitHeight + 1
            width: parent.width
            text: card.description
            font.pixelSize: 9
            color: Theme.textMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    MouseArea {
        id: touch
        objectName: "cardTouch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
    }
}

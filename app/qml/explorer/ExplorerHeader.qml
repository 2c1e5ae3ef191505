import QtQuick
import Zorvi.markup

// The explorer's first row: the title "Explorer", taking what the button leaves, and a 24 × 24 menu
// button of three dots at the right.
Item {
    id: header

    signal menuClicked()

    readonly property var spans: BoxLayout.solve([{min: 0, preferred: Math.ceil(title.implicitWidth), stretch: 1}, {fixed: 24}],
                                                 width, 6, 0, 0, BoxLayout.Stretch)

    height: 28
    implicitWidth: Math.ceil(title.implicitWidth) + 30

    Text {
        id: title
        objectName: "headerTitle"
        x: header.spans[0].pos
        width: header.spans[0].size
        y: (28 - implicitHeight) / 2
        text: "Explorer"
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        objectName: "menuButton"
        x: header.spans[1].pos
        y: 2
        width: 24
        height: 24
        radius: 3
        color: menuTouch.containsMouse ? Theme.border : "transparent"

        TintedIcon {
            x: 5
            y: 5
            width: 14
            height: 14
            name: "explorer-dots"
            tint: Theme.textMuted
        }
        MouseArea {
            id: menuTouch
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: header.menuClicked()
        }
    }
}

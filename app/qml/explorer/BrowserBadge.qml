import QtQuick
import Zorvi.markup

// The title card of the media and plug-in browsers: a 15 px icon and a 9 px label, centred as a
// group between 7 px paddings while they fit, else the icon at 7 and the label after it.
Rectangle {
    id: badge

    property string icon: ""            // the icon's name (icons/<name>.svg)
    property string text: ""

    readonly property var spans: BoxLayout.solve([{fixed: 15}, {min: 0, preferred: Math.ceil(label.implicitWidth), stretch: 1}],
                                                 width, 6, 7, 7, BoxLayout.Center)

    height: 26
    implicitWidth: Math.ceil(label.implicitWidth) + 35
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    TintedIcon {
        objectName: "badgeIcon"
        x: badge.spans[0].pos
        y: 5.5
        width: 15
        height: 15
        name: badge.icon
        tint: Theme.accent
    }
    Text {
        id: label
        objectName: "badgeLabel"
        x: badge.spans[1].pos
        width: badge.spans[1].size
        y: (26 - implicitHeight) / 2
        text: badge.text
        font.pixelSize: 9
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
    }
}

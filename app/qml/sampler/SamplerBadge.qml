import QtQuick

// One of the sampler header's small text badges (the sample's path or detail), 15 px high.
Rectangle {
    id: badge

    property alias text: label.text
    property alias letterSpacing: label.font.letterSpacing
    readonly property alias label: label

    height: 15
    radius: 2
    color: Theme.inset
    border.width: 1
    border.color: Theme.surface

    Text {
        id: label
        x: 4
        width: Math.max(0, badge.width - 8)
        height: 15
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 8
        font.weight: 600
        // `text` at 85 % of its opacity (alpha 217 of 255).
        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 217 / 255)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

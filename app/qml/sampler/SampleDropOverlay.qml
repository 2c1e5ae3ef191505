import QtQuick

// "Drop audio here" over the whole sampler container while a drop on the sampler is possible. It only
// shows; the drop itself is routed by the window.
Rectangle {
    id: overlay

    border.width: 2
    border.color: Theme.accent
    radius: 4
    // The accent at 8 % of its brightness (HSV value), hue and saturation kept.
    color: Qt.darker(Theme.accent, 12.5)

    Text {
        objectName: "dropLabel"
        x: (overlay.width - width) / 2
        y: (overlay.height - height) / 2
        text: "Drop audio here"
        font.pixelSize: 11
        font.weight: 600
        color: Theme.accent
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

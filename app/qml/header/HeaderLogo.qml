import QtQuick

// The logo, 26 × 26: a disc in a green-to-cyan gradient rising from the bottom, crossed by a dark
// jagged wave.
Item {
    width: 26
    height: 26

    Rectangle {
        // The disc's radius is 0.45 of the picture.
        readonly property real diameter: 26 * 460.8 / 512
        x: (26 - diameter) / 2
        y: x
        width: diameter
        height: diameter
        radius: diameter / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#00D9FF" }
            GradientStop { position: 0.55; color: "#09F664" }
            GradientStop { position: 1; color: "#00C853" }
        }
    }

    TintedIcon {
        anchors.fill: parent
        name: "logo-wave"
        tint: "#242424"
    }
}

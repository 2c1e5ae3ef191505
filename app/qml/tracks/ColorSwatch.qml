import QtQuick

// One swatch of the colour grid (16 × 16): its colour, ringed in the accent when it is the track's.
Rectangle {
    id: swatch

    property int colorIndex: 0
    property bool ringed: false

    signal picked(int colorIndex)

    width: 16
    height: 16
    radius: 4
    border.color: Theme.accent
    border.width: ringed ? 2 : 0

    MouseArea {
        objectName: "swatchTouch"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: swatch.picked(swatch.colorIndex)
    }
}

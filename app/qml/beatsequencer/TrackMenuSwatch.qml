import QtQuick

// One colour of the track menu's colour row: 12 × 12, framed in the text colour when it is the
// row's colour now.
Rectangle {
    id: swatch

    property bool current: false

    signal clicked()

    width: 12
    height: 12
    radius: 2
    border.width: 1
    border.color: current ? Theme.text : Theme.surface

    MouseArea {
        anchors.fill: parent
        onClicked: swatch.clicked()
    }
}

import QtQuick

// One key of the piano keyboard: its face (coloured by the user), a click with the left button raises
// `clicked`, and a white key may carry a label.
Rectangle {
    id: key

    property bool isBlack: false
    property string label: ""
    property int note: 60
    readonly property bool showLabel: !isBlack && label !== ""

    signal clicked()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: key.clicked()
    }
    Text {
        visible: key.showLabel
        x: 4
        width: key.width - 4
        height: key.height
        text: key.label
        font.pixelSize: 8
        font.weight: 600
        color: Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

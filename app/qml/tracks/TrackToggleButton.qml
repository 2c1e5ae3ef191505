import QtQuick

// A track row's small toggle (18 × 18): M, S and A show a letter on a square, the record button
// (TrackRecordButton) a tinted dot on a circle. Its look comes from one state: 4 while pressed, else 3
// while `active`, else 2 while hovered, else 0. A click only reports: whoever owns the flag flips it.
// The button is its own pointer area; a button without a letter shows none.
MouseArea {
    id: button

    property string label: ""
    property bool round: false
    property bool active: false
    property color activeColor: Theme.accent
    readonly property color buttonBase: Theme.themeIndex === 6 ? Theme.background : Theme.border
    readonly property int buttonState: pressed ? 4 : active ? 3 : containsMouse ? 2 : 0

    width: 18
    height: 18
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        radius: button.round ? 12 : 2
        color: button.buttonState === 2 ? Theme.border
             : button.buttonState === 3 ? button.activeColor
             : button.round ? Theme.inset : button.buttonBase
    }
    Text {
        objectName: "letter"
        x: (18 - implicitWidth) / 2
        y: (18 - implicitHeight) / 2
        visible: button.label !== ""
        text: button.label
        font.pixelSize: 11
        color: button.buttonState === 2 ? Theme.accent : button.buttonState === 3 ? Theme.textOnAccent : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

import QtQuick

// A track row's small toggle (18 × 18): M, S and A show a letter on a square, the record button a
// tinted dot on a circle. Its look comes from one state: 4 while pressed, else 3 while `active`, else
// 2 while hovered, else 0. A click only reports: whoever owns the flag flips it. The button is its own
// pointer area; the letter is hidden on a button that shows a drawing.
MouseArea {
    id: button

    property string label: ""
    property string icon: ""            // a drawing instead of the letter (the record button)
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
        visible: button.icon === ""
        text: button.label
        font.pixelSize: 11
        color: button.buttonState === 2 ? Theme.accent : button.buttonState === 3 ? Theme.textOnAccent : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    // The drawing is made only for the button that shows one (a Loader costs far less to make than the
    // model machinery of an Instantiator, and a row makes four buttons).
    Loader {
        active: button.icon !== ""
        sourceComponent: TintedIcon {
            objectName: "icon"
            x: button.round ? 2 : 1
            y: button.round ? 2 : 1
            width: button.round ? 14 : 16
            height: button.round ? 14 : 16
            name: button.icon
            tint: button.buttonState === 3 ? button.buttonBase
                : button.buttonState === 4 ? (button.active ? button.buttonBase : Theme.accentLight)
                : Theme.red
        }
    }
}

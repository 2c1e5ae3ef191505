import QtQuick

// A top-bar button showing a tinted 16 × 16 picture (icons/<name>.svg), in the icon colour, the active
// one while active, the pressed one while held.
TopBarButton {
    id: button

    property string icon: ""  // a drawing's name; "" shows no picture
    property color iconColor: Theme.text
    property color activeIconColor: Theme.textOnAccent
    property color pressedIconColor: Theme.accentLight
    readonly property color tint: buttonState === 4 ? pressedIconColor : buttonState === 3 ? activeIconColor : iconColor

    TintedIcon {
        objectName: "picture"
        x: 1
        y: 1
        width: 16
        height: 16
        visible: button.icon !== ""
        name: button.icon
        tint: button.tint
    }
}

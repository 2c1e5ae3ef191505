import QtQuick

// A track row's record button: the round toggle with the record drawing, a dot tinted by the button's
// state (the idle face's colour while armed, the light accent while pressed off, else red).
TrackToggleButton {
    id: button


    round: true

    TintedIcon {
        objectName: "icon"
        x: 2
        y: 2
        width: 14
        height: 14
        name: "tracks-record"
        tint: button.buttonState === 3 ? button.buttonBase
            : button.buttonState === 4 ? (button.active ? button.buttonBase : Theme.accentLight)
            : Theme.red
    }
}

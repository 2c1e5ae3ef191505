import QtQuick

// The card that follows an in-window drag: a halo 3 px beyond the card on every side in the dragged
// item's colour at 35 % of its alpha, and the position info bar over it. The body places it and turns
// it by the drag's tilt about its centre.
Item {
    id: card

    property string title: ""
    property string positionText: ""
    property string lengthText: ""
    property color accent: Theme.green

    Rectangle {
        objectName: "halo"
        x: -3
        y: -3
        width: card.width + 6
        height: card.height + 6
        radius: 7
        color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, card.accent.a * 0.35)
    }

    PositionInfoBar {
        objectName: "positionInfoBar"
        width: card.width
        height: card.height
        title: card.title
        positionText: card.positionText
        lengthText: card.lengthText
        accent: card.accent
    }
}

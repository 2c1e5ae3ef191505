import QtQuick

// The groove of a track row's fader (3 px high, as long as the fader): the fill up to the 0 dB mark
// at three quarters and, fainter, beyond it, the 0 dB tick, the end tick and their two labels, which
// hang below the groove.
Rectangle {
    id: scale

    property real position: 0.75
    readonly property color fillColor: Theme.themeIndex === 6 ? Theme.text : Theme.accent

    height: 3
    radius: 3
    color: Theme.border

    Rectangle {
        objectName: "lowerFill"
        width: scale.width * Math.min(scale.position, 0.75)
        height: 3
        visible: width > 0
        radius: 3
        color: scale.fillColor
        opacity: 0.6
    }
    Rectangle {
        objectName: "upperFill"
        x: 0.75 * scale.width
        width: scale.width * Math.max(0, scale.position - 0.75)
        height: 3
        visible: width > 0
        radius: 3
        color: scale.fillColor
        opacity: 0.25
    }
    Rectangle {
        objectName: "unityTick"
        x: 0.75 * scale.width - 1
        y: -6
        width: 2
        height: 18
        radius: 1
        color: Theme.border
    }
    Rectangle {
        objectName: "endTick"
        x: scale.width - 1
        y: -4
        width: 1
        height: 14
        color: Theme.textMuted
        opacity: 0.65
    }
    Text {
        objectName: "unityLabel"
        x: 0.75 * scale.width - 15
        y: 13
        width: 30
        text: "0 dB"
        font.pixelSize: 8
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        objectName: "endLabel"
        x: scale.width - 15
        y: 13
        width: 30
        text: "+6"
        font.pixelSize: 7
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}

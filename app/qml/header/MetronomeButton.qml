import QtQuick

// The metronome switch: a left click flips it, a right-button press asks for its pop-up. While on,
// its two dots swap the filled one on every beat of the playhead.
Rectangle {
    id: button

    property bool metronomeOn: false
    property int playheadTick: 0
    property int ticksPerBeat: 960
    // The beat's parity, from the floor of the position in beats; the even picture while off.
    readonly property bool oddBeat: {
        if (!metronomeOn)
            return false
        const beat = Math.floor(playheadTick / ticksPerBeat)
        let parity = beat % 2
        if (parity < 0)
            parity += 2
        return Math.abs(parity) > 0.000001
    }

    signal toggled()
    signal popupRequested()

    width: 18
    height: 18
    radius: 2
    color: metronomeOn && Theme.themeIndex === 6 ? Theme.accent : Theme.border

    TintedIcon {
        objectName: "picture"
        x: 1
        y: 1
        width: 16
        height: 16
        name: button.oddBeat ? "metronome-odd" : "metronome-even"
        tint: button.metronomeOn && Theme.themeIndex !== 6 ? Theme.accent : Theme.text
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => {
            if (mouse.button === Qt.RightButton)
                button.popupRequested()
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton)
                button.toggled()
        }
    }
}

import QtQuick
import Zorvi.markup

// The sequencer's top bar: accent stripe, title, play button centred in the free space, the HUM and
// SWG knobs, the step-count box, "+ TRACK", the pattern menu and close buttons, one row laid out by
// BoxLayout with 8 px gaps. It only flips its three flags and raises what the panel passes on.
Item {
    id: header

    property string title: "BEAT SEQUENCER"
    property int stepCount: 16
    property bool stepsOpen: false
    property bool patternListOpen: false
    property bool playing: false
    // The knobs show these; a drag reports first, and the knob is then bound to them again (the
    // panel stores what was reported), so another pattern's values show when it becomes current.
    property real humanize: 0
    property real swing: 0

    signal humanizeEdited(real value)
    signal swingEdited(real value)
    signal playToggled(bool playing)
    signal addTrack()
    signal close()

    height: 34

    readonly property var cells: [
        { min: 4, max: 4, preferred: 0, stretch: 1 },
        { min: Math.ceil(titleText.implicitWidth) },
        { min: 0, stretch: 1 },
        { min: Math.ceil(humLabel.implicitWidth) },
        { min: 26, max: 26, preferred: 0, stretch: 1 },
        { min: Math.ceil(swgLabel.implicitWidth) },
        { min: 26, max: 26, preferred: 0, stretch: 1 },
        { min: Math.ceil(stepsLabel.implicitWidth) },
        { fixed: 25 },
        { fixed: 74 },
        { fixed: 18 },
        { fixed: 18 }
    ]
    readonly property var spans: BoxLayout.solve(cells, width, 8, 0, 0, BoxLayout.Stretch)
    // Where the step-count box and the menu button sit in the bar: the pop-ups open under them.
    readonly property real stepBoxX: spans[8].pos
    readonly property real menuButtonX: spans[10].pos

    Rectangle { x: header.spans[0].pos; y: 5; width: header.spans[0].size; height: 24; radius: 2; color: Theme.accent }

    Text {
        id: titleText
        x: header.spans[1].pos
        y: (header.height - height) / 2
        text: header.title
        font.pixelSize: 14
        font.weight: Font.Bold
        color: Theme.text
    }

    Item {
        objectName: "freeSpace"
        x: header.spans[2].pos
        y: 17
        width: header.spans[2].size
        height: 0

        Rectangle {
            objectName: "playButton"
            x: (parent.width - 30) / 2
            y: -15
            width: 30
            height: 30
            radius: 15
            color: "#00000000"

            TintedIcon {
                x: 3
                y: 3
                width: 24
                height: 24
                name: header.playing ? "beat-pause" : "beat-play"
                tint: header.playing ? Theme.accent : Theme.text
            }
            MouseArea {
                objectName: "playArea"
                x: 6
                y: 6
                width: 18
                height: 18
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    header.playing = !header.playing
                    header.playToggled(header.playing)
                }
            }
        }
    }

    BeatCaption { id: humLabel; x: header.spans[3].pos; text: "HUM" }
    SmallKnob {
        id: humKnob
        objectName: "humKnob"
        x: header.spans[4].pos
        y: 4
        width: 26
        height: 26
        value: header.humanize
        onValueEdited: (v) => {
            header.humanizeEdited(v)
            humKnob.value = Qt.binding(() => header.humanize)
        }
    }
    BeatCaption { id: swgLabel; x: header.spans[5].pos; text: "SWG" }
    SmallKnob {
        id: swgKnob
        objectName: "swgKnob"
        x: header.spans[6].pos
        y: 4
        width: 26
        height: 26
        value: header.swing
        onValueEdited: (v) => {
            header.swingEdited(v)
            swgKnob.value = Qt.binding(() => header.swing)
        }
    }
    BeatCaption { id: stepsLabel; x: header.spans[7].pos; text: "STEPS" }

    Rectangle {
        objectName: "stepBox"
        x: header.spans[8].pos
        y: 8
        width: 25
        height: 18
        radius: 4
        color: header.stepsOpen ? Theme.border : Theme.background
        border.width: 1
        border.color: Theme.surface
        Text {
            anchors.fill: parent
            text: NumberText.whole(header.stepCount)
            font.pixelSize: 10
            font.weight: Font.Bold
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: header.stepsOpen = !header.stepsOpen
        }
    }

    Rectangle {
        objectName: "addTrackButton"
        x: header.spans[9].pos
        y: 8
        width: 74
        height: 18
        radius: 4
        color: addArea.containsMouse ? Theme.border : Theme.background
        border.width: 1
        border.color: Theme.surface
        Text {
            anchors.fill: parent
            text: "+ TRACK"
            font.pixelSize: 10
            font.weight: Font.Bold
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: addArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: header.addTrack()
        }
    }

    BeatRoundButton {
        objectName: "menuButton"
        x: header.spans[10].pos
        y: 8
        icon: "beat-menu"
        onClicked: header.patternListOpen = !header.patternListOpen
    }
    BeatRoundButton {
        objectName: "closeButton"
        x: header.spans[11].pos
        y: 8
        icon: "beat-close"
        restColor: Theme.inset
        hoverColor: Theme.border
        iconColor: Theme.text
        onClicked: header.close()
    }
}

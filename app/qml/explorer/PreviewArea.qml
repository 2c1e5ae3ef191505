import QtQuick
import Zorvi.markup

// The explorer's preview card: the chosen item's name and details, a strip of 32 fixed level bars
// with a played portion and a playhead, and a play button with its time. It plays nothing itself:
// presses go out as playClicked or stopClicked. With no file shown (the name "No file selected")
// the strip is dimmed and the button takes no presses.
Rectangle {
    id: card

    property string fileName: "No file selected"
    property string fileInfo: "Select an audio file to preview"
    property string timeText: "00:00"
    property bool playing: false
    property real progress: 0
    readonly property bool hasFile: fileName !== "No file selected"

    signal playClicked()
    signal stopClicked()

    readonly property var levels: [8, 15, 22, 12, 25, 18, 10, 20, 27, 16, 23, 13, 26, 19, 11, 24,
                                   17, 28, 14, 22, 18, 9, 21, 26, 15, 23, 12, 20, 16, 25, 10, 18]
    readonly property real innerWidth: width - 14
    readonly property var titleSpans: BoxLayout.solve([{fixed: 15},
        {min: 0, preferred: Math.ceil(nameText.implicitWidth), stretch: 1}, {min: 0, preferred: Math.ceil(infoText.implicitWidth)}],
        innerWidth, 6, 0, 0, BoxLayout.Center)
    readonly property var transportSpans: BoxLayout.solve([{fixed: 24},
        {min: 0, preferred: Math.ceil(timeLabel.implicitWidth), stretch: 1}], innerWidth, 6, 0, 0, BoxLayout.Center)

    height: 92
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    // Rows of 18, 30 and 22 with 7 px padding and 5 px spacing: 94 px in a 92 px card, so the last
    // row ends 5 px above the card's edge rather than shrinking.
    Item {
        objectName: "titleRow"
        x: 7
        y: 7
        width: card.innerWidth
        height: 18
        TintedIcon {
            x: card.titleSpans[0].pos
            width: 15
            height: 15
            name: "explorer-notes"
            tint: Theme.accent
        }
        Text {
            id: nameText
            objectName: "fileNameText"
            x: card.titleSpans[1].pos
            width: card.titleSpans[1].size
            height: 18
            text: card.fileName
            font.pixelSize: 9
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        Text {
            id: infoText
            objectName: "fileInfoText"
            x: card.titleSpans[2].pos
            width: card.titleSpans[2].size
            height: 18
            text: card.fileInfo
            font.pixelSize: 8
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
        }
    }
    PreviewLevelStrip {
        objectName: "levelStrip"
        x: 7
        y: 30
        width: card.innerWidth
        levels: card.levels
        playing: card.playing
        progress: card.progress
        opacity: card.hasFile ? 1 : 0.4
    }
    Item {
        objectName: "transportRow"
        x: 7
        y: 65
        width: card.innerWidth
        height: 22
        Rectangle {
            objectName: "playButton"
            x: card.transportSpans[0].pos
            width: 24
            height: 22
            radius: 3
            color: card.playing ? Theme.border : "transparent"
            TintedIcon {
                objectName: "playIcon"
                x: 4
                y: 3
                width: 16
                height: 16
                name: "explorer-play"
                tint: card.hasFile ? Theme.accent : Theme.textMuted
            }
            MouseArea {
                objectName: "playTouch"
                anchors.fill: parent
                enabled: card.hasFile
                onPressed: card.playing ? card.stopClicked() : card.playClicked()
            }
        }
        Text {
            id: timeLabel
            objectName: "timeText"
            x: card.transportSpans[1].pos
            width: card.transportSpans[1].size
            height: 22
            text: card.timeText
            font.pixelSize: 8
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
        }
    }
}

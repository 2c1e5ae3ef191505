import QtQuick
import "Contrast.js" as Contrast
import "Models.js" as Models
import Zorvi.pianoroll

// The strip under the note grid: one bar per note, as wide as the note and as tall as its velocity, on
// the grid's horizontal scale and scroll. A left press on a bar selects its note and sets the velocity
// from the pointer's height; dragging goes on setting it until the release.
Rectangle {
    id: velocityLane

    property real beatWidth: 80
    property real scrollX: 0
    property int heightSetting: 90
    property real barsWidth: width      // the bars' drawing may reach past the lane, which clips it
    readonly property real headerHeight: 20     // the bars stand under it
    readonly property real barAreaHeight: height - headerHeight - 12
    readonly property real contentWidth: Models.count(PianoRollState.bars) * 4 * beatWidth
    readonly property real baselineY: headerHeight + barAreaHeight

    signal velocityEdited(int noteId, int velocity)

    // The velocity at a height of the lane: 127 at the top of the bar area, 0 on the baseline.
    function velocityAtY(y: real): int {
        return PianoRollRules.velocityAt(baselineY - y, barAreaHeight)
    }
    function level(v: real): real {
        return headerHeight + barAreaHeight * (1 - v / 127)
    }

    height: heightSetting
    color: Theme.background

    Item {
        objectName: "barArea"
        width: velocityLane.width
        height: velocityLane.height
        clip: true

        Rectangle { y: velocityLane.headerHeight; width: velocityLane.width; height: velocityLane.barAreaHeight / 4; color: Theme.inset; opacity: 0.28 }
        Rectangle { y: velocityLane.headerHeight + velocityLane.barAreaHeight / 2; width: velocityLane.width; height: velocityLane.barAreaHeight / 4; color: Theme.inset; opacity: 0.2 }
        // Every note's bar, drawn by one item over the lane on the grid's scale and scroll. A press on a
        // bar selects its note and sets the velocity from the pointer's height, as do the moves after
        // it until the release.
        VelocityBars {
            objectName: "velocityBars"
            width: velocityLane.barsWidth
            height: velocityLane.height
            notes: PianoRollState.notes
            selectedNote: PianoRollState.selectedNote
            selectedNotes: PianoRollState.selectedNotes
            beatWidth: velocityLane.beatWidth
            scrollX: velocityLane.scrollX
            barAreaTop: velocityLane.headerHeight
            barAreaHeight: velocityLane.barAreaHeight
            velocityColor: Theme.greenAlt
            accentColor: Theme.accent
            textColor: Theme.text
            onBarPressed: (noteId, y) => {
                PianoRollActions.beginNoteGesture()
                PianoRollActions.selectNote(noteId)
                velocityLane.velocityEdited(noteId, velocityLane.velocityAtY(y))
            }
            onBarDragged: (noteId, y) => velocityLane.velocityEdited(noteId, velocityLane.velocityAtY(y))
            onBarReleased: PianoRollActions.endNoteGesture()
        }
        Rectangle { y: velocityLane.level(64); width: velocityLane.width; height: 1; color: Theme.surface }
        Rectangle { y: velocityLane.level(96); width: velocityLane.width; height: 1; color: Theme.surface }
        Rectangle { y: velocityLane.height - 12; width: velocityLane.width; height: 1; color: Theme.textMuted }
    }
    Rectangle {
        width: velocityLane.width
        height: velocityLane.headerHeight
        color: Theme.border
        Text {
            x: 8
            width: velocityLane.width - 16
            height: velocityLane.headerHeight
            text: "Velocidade"
            font.pixelSize: 9
            font.weight: 700
            color: Contrast.readable(Theme.textMuted, Theme.border, Theme.text, 4.5)
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle { y: velocityLane.headerHeight - 1; width: velocityLane.width; height: 1; color: Theme.surface }
    }
    Repeater {
        model: [{ text: "127", y: velocityLane.headerHeight - 5 }, { text: "64", y: velocityLane.level(64) - 5 }, { text: "0", y: velocityLane.height - 17 }]
        Text {
            required property var modelData
            x: 4
            y: modelData.y
            width: 28
            height: 12
            text: modelData.text
            font.pixelSize: 8
            font.weight: 500
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Rectangle { y: velocityLane.height - 1; width: velocityLane.width; height: 1; color: Theme.surface }
}

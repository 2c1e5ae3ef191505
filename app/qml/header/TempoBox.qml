pragma ComponentBehavior: Bound
import QtQuick
import "Contrast.js" as Contrast
import Zorvi.markup

// The tempo in beats per minute. It asks for a tempo and never stores one: the wheel steps one beat
// per minute from the shown tempo within 20 … 300, Enter asks for the typed number; the new tempo
// shows when the owner writes `bpm` back. Text that is no number asks for nothing and the field shows
// the tempo again, as it does after every Enter.
Rectangle {
    id: box

    property int bpm: 120
    readonly property alias field: field

    signal tempoRequested(real bpm)
    // After Enter the field gives the keyboard back (to the window's shortcuts).
    signal focusReleased()

    implicitWidth: Math.ceil(label.implicitWidth) + 38
    height: 18
    radius: 2
    color: Theme.border

    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.SizeVerCursor
        onWheel: (wheel) => {
            wheel.accepted = true
            box.tempoRequested(wheel.angleDelta.y > 0 ? Math.min(box.bpm + 1, 300) : Math.max(box.bpm - 1, 20))
        }
    }

    Text {
        id: label
        objectName: "bpmLabel"
        x: 4
        width: Math.ceil(implicitWidth)
        height: 18
        verticalAlignment: Text.AlignVCenter
        text: "BPM"
        font.pixelSize: 11
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    TextInput {
        id: field
        objectName: "tempoField"
        x: label.x + label.width + 4
        width: 30
        height: 18
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        text: NumberText.whole(box.bpm)
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.themeIndex === 6 ? Theme.text : Contrast.readable(Theme.accent, Theme.border, Theme.text, 4.5)
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        cursorDelegate: Rectangle { width: 1; color: field.color; visible: field.cursorVisible }
        selectionColor: palette.highlight
        selectedTextColor: palette.highlightedText
        Accessible.role: Accessible.EditableText
        Accessible.name: text
        onAccepted: box.commit()
    }

    function commit() {
        const value = NumberText.typed(field.text)  // a point or a comma, never a hexadecimal or an exponent
        field.text = Qt.binding(() => NumberText.whole(box.bpm))
        field.focus = false
        if (isFinite(value))
            box.tempoRequested(value)
        box.focusReleased()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num
import Zorvi.markup
import Zorvi.mixer

// A track row's volume area: the dB readout with its unit over a fader whose left end is −60 dB, its
// three-quarter mark 0 dB and its right end +6 dB, by the volume law the mixer uses. The fader stands
// at the channel's volume; a drag past 4 px or a typed level moves it there at once (animated) and
// reports the position it moves to, then it follows the channel again, so a change the application
// stores stays and one it refuses springs back. The readout shows the fader's level except while it is
// being typed into. Too narrow for a fader (length 0 or less) the fader is not shown and takes nothing;
// too narrow for the readout and its unit, they are not shown either rather than drawn over the name
// and the buttons beside the area.
Item {
    id: area

    property real channelVolume: 0.75
    // Where the fader is drawn: the channel's volume, ahead of it while the user moves it.
    property real volume: channelVolume
    readonly property real faderWidth: width - 20
    readonly property bool hasFader: faderWidth > 0
    readonly property bool hasReadout: width >= 44 + 4 + Math.ceil(unit.implicitWidth)
    readonly property bool dragging: touch.dragging
    readonly property string levelText: NumberText.fixedEven(VolumeLaw.positionToDb(volume), 1, Qt.locale().decimalPoint)
    readonly property alias readout: readout
    readonly property real bandTop: (height - 32) / 2
    readonly property var readoutSpans: BoxLayout.solve([{ fixed: 44 }, { min: 0, preferred: Math.ceil(unit.implicitWidth) }],
                                                        width, 4, 0, 0, BoxLayout.Center)

    signal volumeEdited(real volume)
    signal focusReleased()              // after Return: the window hands the keyboard to its shortcuts

    // With no room for a fader there is no room for the readout either: the area shows nothing.
    visible: hasFader

    Behavior on volume {
        NumberAnimation { duration: 120; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    function report(position) {
        volume = position
        volumeEdited(position)
        volume = Qt.binding(() => area.channelVolume)
    }

    // The readout and unit over the fader, a 32 px band centred in the area.
    TextInput {
        id: readout
        objectName: "readout"
        x: area.readoutSpans[0].pos
        y: area.bandTop
        width: 44
        height: 16
        visible: area.hasReadout
        enabled: area.hasReadout
        text: area.levelText
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle { width: 1; color: Theme.text; visible: readout.cursorVisible }
        selectByMouse: true
        clip: true
        Accessible.role: Accessible.EditableText
        Accessible.name: text
        // Typed into, the text is the user's until Return or the focus leaves; then it follows again.
        onActiveFocusChanged: text = activeFocus ? text : Qt.binding(() => area.levelText)
        onAccepted: {
            const typed = text
            const position = VolumeLaw.entryPosition(typed)
            if (position === position)   // not NaN: anything else changes nothing
                area.report(Num.f32(position))
            focus = false
            area.focusReleased()
        }
    }
    Text {
        id: unit
        objectName: "unit"
        x: area.readoutSpans[1].pos
        y: area.bandTop
        width: area.readoutSpans[1].size
        height: 16
        visible: area.hasReadout
        text: "dB"
        font.pixelSize: 9
        font.weight: Font.DemiBold
        color: Theme.textMuted
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        objectName: "fader"
        x: 10
        y: area.bandTop + 18
        width: Math.max(area.faderWidth, 0)
        height: 16

        TrackFaderScale {
            objectName: "faderTrack"
            y: 6.5
            width: parent.width
            position: area.volume
        }
        MouseArea {
            id: touch
            objectName: "faderTouch"
            y: -4
            width: parent.width
            height: 24
            enabled: area.hasFader
            acceptedButtons: Qt.AllButtons
            cursorShape: Qt.PointingHandCursor
            property real pressX: 0
            property real pressY: 0
            property bool dragging: false
            onPressed: (mouse) => { pressX = mouse.x; pressY = mouse.y; dragging = false }
            onReleased: dragging = false
            onCanceled: dragging = false
            onPositionChanged: (mouse) => {
                if (!(mouse.buttons & Qt.LeftButton) || !area.hasFader)
                    return
                if (!dragging && Math.max(Math.abs(mouse.x - pressX), Math.abs(mouse.y - pressY)) >= 4)
                    dragging = true
                if (dragging)
                    area.report(Num.f32(Math.min(Math.max(mouse.x / area.faderWidth, 0), 1)))
            }
        }
        Rectangle {
            objectName: "knob"
            x: area.faderWidth * area.volume - 7
            y: 1
            width: 14
            height: 14
            radius: 7
            color: Theme.background
            border.width: 2
            border.color: Theme.accent
        }
    }
}

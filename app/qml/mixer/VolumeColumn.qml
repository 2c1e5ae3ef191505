import QtQuick
import "Num.js" as Num
import Zorvi.markup
import Zorvi.mixer

// A strip's volume column (52 × 199): the dB field, the fader and the readout under it. The fader is
// linear in the channel's volume (0 at the bottom of its 142 px travel, 1 at the top); a drag past
// 4 px puts the cap under the pointer and reports every move, a typed level reports its position.
// The readout is the volume law's dB at the channel's volume, so it shows what the audio gets. The
// column never writes `volume`: it reports, the application stores, and the fader follows `volume`
// again (so a change made in another mixer moves this one too).
Item {
    id: column

    property real volume: 0.8
    readonly property real travel: 142
    // Where the fader is drawn: follows `volume`, and moves ahead of it while the user drags or types.
    property real faderPosition: volume
    readonly property bool dragging: touch.dragging
    readonly property string levelText: NumberText.fixedEven(VolumeLaw.positionToDb(volume), 1, Qt.locale().decimalPoint)
    readonly property string volumeText: levelText + " dB"

    signal volumeEdited(real position)
    signal focusReleased()              // the dB field let go of the keyboard

    Behavior on faderPosition {
        NumberAnimation { duration: 120; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    function report(position) {
        faderPosition = position
        volumeEdited(position)
        faderPosition = Qt.binding(() => column.volume)
    }

    width: 52
    height: 199

    Item {
        objectName: "faderBlock"
        x: 2
        width: 48
        height: 180

        VolumeEntry {
            id: entry
            objectName: "volumeEntryBox"
            x: 3
            levelText: column.levelText
            onEntered: (position) => column.report(position)
            onFocusReleased: column.focusReleased()
        }

        Item {
            objectName: "faderArea"
            y: 22
            width: 48
            height: column.travel

            FaderScale { objectName: "faderTrack"; position: column.faderPosition }

            MouseArea {
                id: touch
                objectName: "faderTouch"
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                cursorShape: Qt.PointingHandCursor
                property real pressX: 0
                property real pressY: 0
                property bool dragging: false
                onPressed: (mouse) => { pressX = mouse.x; pressY = mouse.y; dragging = false }
                onReleased: dragging = false
                onPositionChanged: (mouse) => {
                    if (!(mouse.buttons & Qt.LeftButton))
                        return
                    if (!dragging && Math.max(Math.abs(mouse.x - pressX), Math.abs(mouse.y - pressY)) >= 4)
                        dragging = true
                    if (dragging)
                        column.report(Num.f32(Math.min(Math.max(1 - mouse.y / column.travel, 0), 1)))
                }
            }

            Image {
                objectName: "faderCap"
                x: 9
                y: (1 - column.faderPosition) * column.travel - 11
                width: 30
                height: 22
                source: "qrc:/qt/qml/Zorvi/images/mixer-fader-cap.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                Accessible.role: Accessible.Graphic
            }
        }
    }

    Rectangle {
        objectName: "readoutPlate"
        y: 183
        width: 52
        height: 16
        radius: 3
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
        Text {
            objectName: "volumeReadout"
            anchors.fill: parent
            text: column.volumeText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}

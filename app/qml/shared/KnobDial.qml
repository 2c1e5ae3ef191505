pragma ComponentBehavior: Bound
import QtQuick
import "Num.js" as Num
import Zorvi.markup

// The dial the three knobs share: a ring of 48 dots lit up to the value, behind a round body
// whose pointer bar turns through 270° with it. A vertical drag on the body reports new values
// (upwards raises, 100 px cover the whole range); the knob writes them and raises its callback.
// It spans the knob's width, so the ring is centred on (width / 2, dialSize / 2).
Item {
    id: dial

    property real dialSize: Math.min(width, height)
    property real value: 0.5
    property bool bipolar: false
    property color indicatorColor: Theme.accent
    property real dragAnchorY: 0

    readonly property real bodySize: dialSize * 0.72
    readonly property real pointerThickness: Math.max(dialSize * 0.72 * 0.12, 1)
    readonly property real pointerLength: dialSize * 0.72 * 0.38

    signal dragged(real value)

    KnobRing {
        objectName: "ring"
        width: dial.width
        height: dial.dialSize
        dialSize: dial.dialSize
        value: dial.value
        bipolar: dial.bipolar
        color: dial.indicatorColor
    }

    Rectangle {
        id: body
        x: (dial.width - dial.bodySize) * 0.5
        y: dial.dialSize * 0.14
        width: dial.bodySize
        height: dial.bodySize
        radius: dial.bodySize * 0.5
        color: Theme.border
        border.width: 1
        border.color: Theme.surface

        // Turns about its bottom centre, which is the body's centre: up at 0.5, ±135° at the ends.
        Item {
            objectName: "pointer"
            x: (dial.bodySize - dial.pointerThickness) * 0.5
            y: dial.dialSize * 0.72 * 0.12
            width: dial.pointerThickness
            height: dial.pointerLength
            transformOrigin: Item.Bottom
            rotation: dial.value * 270 - 135

            Rectangle {
                width: parent.width
                height: parent.height
                radius: width * 0.5
                color: dial.indicatorColor
            }
        }

        MouseArea {
            objectName: "dragArea"
            width: dial.bodySize
            height: dial.bodySize
            acceptedButtons: Qt.AllButtons
            cursorShape: Qt.PointingHandCursor
            onPressed: (mouse) => dial.dragAnchorY = mouse.y
            onPositionChanged: (mouse) => {
                if (!(mouse.buttons & Qt.LeftButton))
                    return
                const next = Math.max(Math.min(Num.f32(dial.value + (dial.dragAnchorY - mouse.y) * 0.01), 1), 0)
                dial.dragAnchorY = mouse.y
                dial.dragged(next)
            }
        }
    }
}

import QtQuick
import "Num.js" as Num

// A dial with its value text and label below, as `Knob` and `PanKnob` show it. It never writes
// `value` itself: a drag reports `dragged`, and the knob decides.
Item {
    id: face

    property real value: 0.5
    property bool bipolar: false
    property string valueText: ""
    property string label: ""
    property bool showLabel: true
    property bool showValue: true

    readonly property real dialSize: showLabel ? Math.min(width, height * 0.64) : Math.min(width, height)
    readonly property color indicatorColor: Theme.themeIndex === 6 ? Theme.text : Theme.accent
    readonly property real textSize: Math.min(dialSize * 0.25, 9)
    // Fonts take whole pixel sizes; the text positions keep the exact size.
    readonly property int textPixels: Math.max(1, Num.round(textSize))

    signal dragged(real value)

    implicitWidth: 36
    implicitHeight: 56

    KnobDial {
        id: dial
        width: face.width
        height: face.dialSize
        dialSize: face.dialSize
        value: face.value
        bipolar: face.bipolar
        indicatorColor: face.indicatorColor
        onDragged: (value) => face.dragged(value)
    }

    Text {
        objectName: "valueText"
        visible: face.showLabel && face.showValue
        y: face.dialSize
        width: face.width
        text: face.valueText
        font.pixelSize: face.textPixels
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        objectName: "label"
        visible: face.showLabel
        y: face.dialSize + face.textSize + 2
        width: face.width
        text: face.label
        font.pixelSize: face.textPixels
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}

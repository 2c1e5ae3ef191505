import QtQuick

// The pan knob of a beat row: the shared dial lit from the centre (0.5) towards the value, dragged
// vertically (100 px cover the range). A drag writes `value`, replacing the owner's binding, and then
// raises `valueEdited`; a value set from outside raises nothing.
Item {
    id: knob

    property real value: 0.5
    readonly property real diameter: Math.min(width, height)
    readonly property color accent: Math.abs(Theme.themeIndex - 6) < 0.000001 ? Theme.text : Theme.accent

    signal valueEdited(real value)

    implicitWidth: 36
    implicitHeight: 36

    KnobDial {
        objectName: "dial"
        width: knob.width
        height: knob.diameter
        dialSize: knob.diameter
        value: knob.value
        bipolar: true
        indicatorColor: knob.accent
        onDragged: (v) => {
            knob.value = v
            knob.valueEdited(v)
        }
    }
}

import QtQuick

// The compact knob of the beat sequencer and the sound panel: the dial alone, no texts (the
// placing view draws its captions), lit from the start of the arc. `valueEdited` follows every
// drag move, and a drag's value replaces any binding the view gave `value`.
Item {
    id: knob

    property real value: 0.5

    readonly property real dialSize: Math.min(width, height)
    readonly property color indicatorColor: Math.abs(Theme.themeIndex - 6) < 0.000001 ? Theme.text : Theme.accent

    signal valueEdited(real value)

    implicitWidth: 36
    implicitHeight: 36

    KnobDial {
        width: knob.width
        height: knob.dialSize
        dialSize: knob.dialSize
        value: knob.value
        indicatorColor: knob.indicatorColor
        onDragged: (value) => {
            knob.value = value
            knob.valueEdited(value)
        }
    }
}

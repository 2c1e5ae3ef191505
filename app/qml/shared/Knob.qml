import QtQuick

// The sampler's rotary control: a dial ringed by 48 dots that light up to the value, with the
// formatted value and the parameter's name below. It holds only the position 0 … 1; the placing
// view formats `valueText` and handles `valueEdited`, raised on every move of a drag (also when
// the value stays put at an end). A drag's value replaces any binding the view gave `value`.
KnobFace {
    id: knob

    signal valueEdited(real value)

    onDragged: (value) => {
        knob.value = value
        knob.valueEdited(value)
    }
}

import QtQuick

// `Knob` for pan positions: the ring always lights from the centre (0.5) towards the value, left
// below the centre and right above it, and there is no `bipolar` to switch that off.
Item {
    id: pan

    property real value: 0.5
    property string valueText: ""
    property string label: ""
    property bool showLabel: true
    property bool showValue: true

    readonly property alias dialSize: face.dialSize
    readonly property alias indicatorColor: face.indicatorColor

    signal valueEdited(real value)

    implicitWidth: 36
    implicitHeight: 56

    KnobFace {
        id: face
        width: pan.width
        height: pan.height
        bipolar: true
        value: pan.value
        valueText: pan.valueText
        label: pan.label
        showLabel: pan.showLabel
        showValue: pan.showValue
        onDragged: (value) => {
            pan.value = value
            pan.valueEdited(value)
        }
    }
}

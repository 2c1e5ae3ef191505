import QtQuick

// A labelled value of the note editor. The field can be selected and copied but not typed into: the
// note's start and length are edited on the grid, and typed text would look applied while it is not.
Item {
    id: field

    property string label: ""
    property string value: ""
    readonly property real implicitLabelHeight: caption.implicitHeight

    implicitHeight: Math.ceil(caption.implicitHeight) + 30

    Text {
        id: caption
        width: field.width
        text: field.label
        font.pixelSize: 9
        font.weight: 700
        color: Theme.textMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        y: field.height - 26
        width: field.width
        height: 26
        radius: 3
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
        TextInput {
            objectName: "input"
            x: 6
            width: parent.width - 12
            height: 26
            text: field.value
            readOnly: true
            selectByMouse: true
            font.pixelSize: 10
            color: Theme.text
            verticalAlignment: TextInput.AlignVCenter
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// One 58 × 26 cell of the sound panel's parameter strip: an 8 px caption over a bold 10 px value,
// each as wide as its text and centred. The value is plain text or, with `editable`, a single-line
// field whose typing changes only what it shows; with `switchable` a click anywhere in the cell
// raises `toggled` (the panel flips its flag) and a lit value reads in the accent.
Item {
    id: cell

    property string caption: ""
    property string valueText: ""        // the plain value, or the field's starting text
    property bool editable: false
    property bool switchable: false
    property bool lit: false
    readonly property Item valueItem: editable ? field : label

    signal toggled()

    width: 58
    height: 26

    Text {
        objectName: "caption"
        width: Math.ceil(implicitWidth)
        height: 11
        x: (cell.width - width) / 2
        y: 1
        text: cell.caption
        font.pixelSize: 8
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: label
        objectName: "value"
        visible: !cell.editable
        width: Math.ceil(implicitWidth)
        height: 13
        x: (cell.width - width) / 2
        y: 12
        text: cell.valueText
        font.pixelSize: 10
        font.weight: Font.Bold
        color: cell.lit ? Theme.accent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    TextInput {
        id: field
        objectName: "field"
        visible: cell.editable
        enabled: cell.editable
        width: Math.ceil(contentWidth) + 1    // room for the 1 px cursor at the end
        height: 13
        x: (cell.width - width) / 2
        y: 12
        text: cell.valueText
        font.pixelSize: 10
        font.weight: Font.Bold
        color: Theme.text
        selectionColor: palette.highlight
        selectedTextColor: palette.highlightedText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        selectByMouse: true
        cursorDelegate: Rectangle {
            width: 1
            color: Theme.text
            visible: field.cursorVisible
        }
        Accessible.role: Accessible.EditableText
        Accessible.name: text
    }

    MouseArea {
        objectName: "switchArea"
        visible: cell.switchable
        anchors.fill: parent
        onClicked: cell.toggled()
    }
}

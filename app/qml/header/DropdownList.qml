pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// A dropdown list's scrolling column of 20 px rows (DropdownPopup.qml), inside 1 px of padding all round.
Flickable {
    id: list

    property var model: []
    property bool markCurrent: false
    property int labelSize: 12

    signal chosen(int index, string item)

    objectName: "dropdownList"
    clip: true
    contentWidth: width
    contentHeight: column.height + 2
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ListScrollBar { width: 14; policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded }

    Column {
        id: column
        y: 1
        x: 1
        width: list.width - 2
        height: 20 * list.model.length
        Repeater {
            model: list.model
            DropdownRow {
                width: column.width
                markCurrent: list.markCurrent
                labelSize: list.labelSize
                onChosen: (index, item) => list.chosen(index, item)
            }
        }
    }
}

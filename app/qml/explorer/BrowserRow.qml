import QtQuick
import Zorvi.markup
import Zorvi.explorer

// The one list row of the explorer's browsers: an icon and a name, then the type, extension, size and
// date columns, sharing the width 4 : 1 : 1 : 1.5 : 2 beyond what their texts ask for. The parent
// binds every input and answers every signal; the row changes none of its inputs.
//
// Pointer: a primary press on a draggable row arms it; a move of more than 6 px from the press point
// on either axis starts a drag (dragStarted, then dragMoved in the same move); every later move is a
// dragMoved in window coordinates; the release of any button ends the press, and the drag with
// dragEnded. Qt reports a release before the click it completes, so the click is told apart by
// whether that release ended a drag: the release that ends a drag raises no click.
Item {
    id: row

    property string name: ""
    property string icon: ""            // the icon's name (icons/<name>.svg)
    property string typeText: ""
    property string extension: ""       // shown in upper case
    property double displaySize: 0      // bytes, a whole number (64-bit on the application's side)
    property string dateText: ""
    property bool isDrive: false
    property bool selected: false
    property bool draggable: false

    readonly property int hoverState: touch.containsMouse && !selected ? 1 : 0
    property bool dragging: false
    property bool pressArmed: false
    property real pressX: 0
    property real pressY: 0
    property bool releaseEndedDrag: false   // the last release ended a drag: its click is no click

    signal clicked()
    signal dragStarted()
    signal dragMoved(real x, real y)
    signal dragEnded()

    readonly property string sizeText: FileSizeText.of(displaySize, isDrive)

    // Columns: name cell (icon, 6 px, name), type, extension, size, date; 8 px padding and spacing.
    readonly property var cells: [
        {min: 22, preferred: Math.ceil(nameText.implicitWidth) + 22, max: Infinity, stretch: 4},
        {min: 0, preferred: Math.ceil(typeColumn.implicitWidth), stretch: 1},
        {min: 0, preferred: Math.ceil(extColumn.implicitWidth), stretch: 1},
        {min: 0, preferred: Math.ceil(sizeColumn.implicitWidth), stretch: 1.5},
        {min: 0, preferred: Math.ceil(dateColumn.implicitWidth), stretch: 2}
    ]
    readonly property var spans: BoxLayout.solve(cells, width, 8, 8, 8, BoxLayout.Stretch)

    height: 28
    // The cells' preferred widths, with the padding and the gaps.
    implicitWidth: cells[0].preferred + cells[1].preferred + cells[2].preferred + cells[3].preferred + cells[4].preferred + 48
    implicitHeight: 28

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 3
        color: row.hoverState === 1 || row.selected ? Theme.border : "transparent"

        Rectangle {
            objectName: "selectionBar"
            x: 0
            y: 5
            width: 2
            height: 18
            radius: 1
            color: Theme.accent
            visible: row.selected
        }

        Item {
            id: nameCell
            readonly property real cellHeight: Math.max(16, nameText.implicitHeight)
            x: row.spans[0].pos
            width: row.spans[0].size
            y: (28 - cellHeight) / 2
            height: cellHeight

            TintedIcon {
                objectName: "rowIcon"
                width: 16
                height: 16
                name: row.icon
                tint: row.selected ? Theme.accent : Theme.textMuted
            }
            Text {
                id: nameText
                objectName: "nameText"
                x: 22
                width: Math.max(0, nameCell.width - 22)
                height: nameCell.height
                text: row.name
                font.pixelSize: 10
                color: row.selected ? Theme.text : Theme.textMuted
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        BrowserRowColumn {
            id: typeColumn
            objectName: "typeColumn"
            span: row.spans[1]
            text: row.typeText
            font.weight: Font.Medium
            color: row.isDrive ? Theme.accent : Theme.textMuted
            horizontalAlignment: Text.AlignRight
        }
        BrowserRowColumn {
            id: extColumn
            objectName: "extColumn"
            span: row.spans[2]
            text: row.extension.toUpperCase()
            horizontalAlignment: Text.AlignHCenter
        }
        BrowserRowColumn {
            id: sizeColumn
            objectName: "sizeColumn"
            span: row.spans[3]
            text: row.sizeText
            horizontalAlignment: Text.AlignRight
        }
        BrowserRowColumn {
            id: dateColumn
            objectName: "dateColumn"
            span: row.spans[4]
            text: row.dateText
            horizontalAlignment: Text.AlignRight
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.PointingHandCursor

        onPressed: mouse => {
            if (mouse.button === Qt.LeftButton)
                row.releaseEndedDrag = false
            if (mouse.button === Qt.LeftButton && row.draggable) {
                row.pressArmed = true
                row.pressX = mouse.x
                row.pressY = mouse.y
            }
        }
        onPositionChanged: mouse => {
            if (!row.pressArmed)
                return
            if (!row.dragging) {
                if (Math.abs(mouse.x - row.pressX) <= 6 && Math.abs(mouse.y - row.pressY) <= 6)
                    return
                row.dragging = true
                row.dragStarted()
            }
            const inWindow = row.mapToItem(null, mouse.x, mouse.y)
            row.dragMoved(inWindow.x, inWindow.y)
        }
        onReleased: () => {
            if (!row.pressArmed)
                return
            row.pressArmed = false
            if (row.dragging) {
                row.dragging = false
                row.releaseEndedDrag = true
                row.dragEnded()
            }
        }
        onClicked: mouse => {
            if (mouse.button === Qt.LeftButton && !row.releaseEndedDrag && !row.dragging)
                row.clicked()
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick

// The actions on one track row, opening upwards from the row's top edge: copy, duplicate, clear or
// delete the row, insert 2, 4, 8 or 16 empty steps, and the row's colour. Every entry reports with the
// row and closes the menu; a swatch only recolours the row in the panel. Where the window leaves no
// room above the row, the menu opens downwards from the row's lower edge instead (the row's name, which
// closes it, stays uncovered), and it is held inside the window in any case. Open, it holds the
// keyboard: Escape closes it (BeatDropDown); the layer closes it when its row scrolls.
BeatDropDown {
    id: menu

    property int row: -1
    property string rowName: ""
    property var swatchColors: []
    property color rowColor: "#00000000"
    // In the parent's coordinates: the row's top edge, and the window's top and bottom edges.
    property real rowTop: 30 * row + 96
    property real roomTop: -Infinity
    property real roomBottom: Infinity

    signal copyRowClicked(int row)
    signal duplicateRowClicked(int row)
    signal clearRowClicked(int row)
    signal removeRowClicked(int row)
    signal insertStepsClicked(int row, int count)
    signal colorPicked(int row, color picked)

    x: 20
    y: {
        const above = rowTop - height
        const at = above >= roomTop ? above : rowTop + 30
        return Math.max(Math.min(at, roomBottom - height), roomTop)
    }
    width: 160
    height: 259

    readonly property var entries: [
        { y: 29, text: "Copy", act: () => menu.copyRowClicked(menu.row) },
        { y: 54, text: "Duplicate", act: () => menu.duplicateRowClicked(menu.row) },
        { y: 79, text: "Clear", act: () => menu.clearRowClicked(menu.row) },
        { y: 104, text: "Delete Track", act: () => menu.removeRowClicked(menu.row), warn: true },
        { y: 131, text: "Insert Pattern: 2 Steps", act: () => menu.insertStepsClicked(menu.row, 2) },
        { y: 156, text: "Insert Pattern: 4 Steps", act: () => menu.insertStepsClicked(menu.row, 4) },
        { y: 181, text: "Insert Pattern: 8 Steps", act: () => menu.insertStepsClicked(menu.row, 8) },
        { y: 206, text: "Insert Pattern: 16 Steps", act: () => menu.insertStepsClicked(menu.row, 16) }
    ]

    BeatPopupEntry { objectName: "rowName"; y: 2; text: menu.rowName; clickable: false }
    Rectangle { x: 2; y: 27; width: 156; height: 1; color: Theme.surface }
    Rectangle { x: 2; y: 129; width: 156; height: 1; color: Theme.surface }

    Repeater {
        model: menu.entries
        BeatPopupEntry {
            required property var modelData
            y: modelData.y
            text: modelData.text
            textColor: modelData.warn ? Theme.amber : Theme.text
            onClicked: {
                modelData.act()
                menu.close()
            }
        }
    }

    Item {
        objectName: "colorRow"
        x: 2
        y: 231
        width: 156
        height: 26
        BeatCaption { x: 3; y: (26 - height) / 2; width: 32; text: "Color" }
        Repeater {
            model: menu.swatchColors
            TrackMenuSwatch {
                required property color modelData
                required property int index
                x: 36 + 13 * index
                y: 7
                color: modelData
                current: Qt.colorEqual(modelData, menu.rowColor)
                onClicked: {
                    // Picking recolours the list this swatch comes from, which makes the swatches anew.
                    const host = menu
                    host.colorPicked(host.row, modelData)
                    host.close()
                }
            }
        }
    }
}

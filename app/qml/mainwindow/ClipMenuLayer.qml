import QtQuick
import "Num.js" as Num

// The clip context menu, drawn over everything while ClipMenuState.open: the clip view writes the
// clip and the requested position (window coordinates) and opens it. A click on an entry reports the
// entry's id and closes the menu; a primary click anywhere else or Escape closes it, and no press
// reaches the body meanwhile, nor a key a field of it (ModalLayer), but for the transport and the
// window's buttons (`passThrough`): a press there closes the menu and goes on to the control. The panel keeps 4 px from the
// window's edges, reserving 24 px for every entry.
ModalLayer {
    id: menuLayer

    required property var entries

    // An enabled entry was clicked; the menu closes right after.
    signal activated(string entryId)

    onDismissed: ClipMenuState.open = false

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            if (menuLayer.reachesThrough(mouse.x, mouse.y)) {
                mouse.accepted = false
                ClipMenuState.open = false
            }
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton)
                ClipMenuState.open = false
        }
    }

    // The panel's shadow, where shaders run (see ClipMenuShadow.qml).
    Loader {
        anchors.fill: panel
        active: GraphicsInfo.api !== GraphicsInfo.Software
        source: "ClipMenuShadow.qml"
        onLoaded: item.source = panel
    }

    Rectangle {
        id: panel
        objectName: "clipMenuPanel"
        x: Num.f32(Math.min(Math.max(ClipMenuState.x, 4), Math.max(menuLayer.width - 150 - 4, 4)))
        y: Num.f32(Math.min(Math.max(ClipMenuState.y, 4),
                            Math.max(menuLayer.height - (menuLayer.entries.length * 24 + 2) - 4, 4)))
        width: 150
        height: rows.height + 4
        color: Theme.border
        border.width: 1
        border.color: Theme.surface
        radius: 4

        Column {
            id: rows
            x: 2
            y: 2
            width: 146

            Repeater {
                model: menuLayer.entries
                ClipMenuEntryRow {
                    onClicked: (entryId) => {
                        menuLayer.activated(entryId)
                        ClipMenuState.open = false
                    }
                }
            }
        }
    }
}

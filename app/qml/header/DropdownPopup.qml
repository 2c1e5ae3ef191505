import QtQuick
import QtQuick.Templates as T
import Zorvi.markup

// The list a dropdown box opens 2 px below itself: a framed, scrolling column of 20 px rows. A click
// on a row chooses it; any click closes the list (a click inside after it has been handled), and so
// does Escape. Its opener builds it at each opening and ends it once it closes.
T.Popup {
    id: popup

    property var model: []
    property bool markCurrent: false
    property int labelSize: 12

    signal chosen(int index, string item)

    x: 0
    y: 20
    padding: 0
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    background: Rectangle {
        radius: 3
        color: Theme.background
        border.width: 1
        border.color: Theme.surface
    }

    contentItem: DropdownList {
        z: 0
        model: popup.model
        markCurrent: popup.markCurrent
        labelSize: popup.labelSize
        onChosen: (index, item) => popup.chosen(index, item)
    }

    // Above the list, so that it sees every press inside before a row or the scroll bar takes it: a
    // click anywhere inside closes the list once its release has been handled.
    Item {
        parent: popup.contentItem.parent
        anchors.fill: parent
        z: 1
        PointHandler {
            onActiveChanged: if (!active) closeLater.schedule()
        }
        Later { id: closeLater; onTriggered: popup.close() }
    }

}

import QtQuick
import QtQuick.Templates as T

// What the track list's two pop-ups share: made afresh for each showing, placed by the track list,
// closed by the next click inside or outside (a click on a card or swatch acts first),
// and gone once closed. Escape closes it too: a pop-up sees keys only while it has the keyboard, so it
// takes the keyboard when shown and, closed, gives it back to the item that had it (the window's
// shortcuts), unless something else has taken it meanwhile.
T.Popup {
    id: popup

    // Who had the keyboard before the pop-up took it.
    property Item keysBefore: null

    padding: 0
    margins: 0      // kept inside the window even where the rule places it partly outside
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    // Behind the content: a click on anything that takes no click of its own closes the pop-up.
    background: MouseArea {
        objectName: "popupCloser"
        onClicked: popup.close()
    }
    Component.onCompleted: keysBefore = parent ? parent.Window.activeFocusItem : null
    onClosed: {
        // A closing pop-up leaves the keyboard with the window's root item.
        const window = keysBefore ? keysBefore.Window : null
        if (window && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
            keysBefore.forceActiveFocus()
        destroy()
    }
}

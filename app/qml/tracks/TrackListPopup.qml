import QtQuick
import QtQuick.Templates as T

// What the track list's two pop-ups share: made afresh for each showing, placed relative to the track
// list (`body`), closed by the next click inside or outside (a click on a card or swatch acts first),
// and gone once closed. Escape closes it too.
T.Popup {
    id: popup

    property Item body: null

    padding: 0
    margins: 0      // kept inside the window even where the rule places it partly outside
    modal: false
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    // Behind the content: a click on anything that takes no click of its own closes the pop-up.
    background: MouseArea {
        objectName: "popupCloser"
        onClicked: popup.close()
    }
    onClosed: destroy()
}

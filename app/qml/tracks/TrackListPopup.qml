import QtQuick
import QtQuick.Templates as T

// What the track list's two pop-ups share: made afresh for each showing by the track list's openers,
// which place it and end it, closed by the next click inside or outside (a click on a card or swatch
// acts first). Escape closes it too: a pop-up sees keys only while it has the keyboard, so it takes the
// keyboard when shown (its opener gives it back once it closes).
T.Popup {
    id: popup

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
}

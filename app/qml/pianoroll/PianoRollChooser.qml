import QtQuick
import QtQuick.Controls

// The drop-down chooser of the piano roll's toolbar and scale assistant, in the theme's colours; it
// reports the chosen text through `chosen` and shows whatever its owner binds to `currentIndex`. A
// choice gives up the keyboard (`focusReleased`, which the window answers by handing it to its
// shortcuts), so Space and the undo keys work again at once instead of reopening the list. A list
// closed without a choice (Escape, a press elsewhere) gives it up too: kept, the next Space would open
// the list again and a second one pick its highlighted entry, which nobody chose.
ComboBox {
    id: chooser

    signal chosen(string text)
    signal focusReleased()

    font.pixelSize: 11
    onActivated: (row) => {
        chosen(textAt(row))
        releaseKeyboard()
    }
    Connections {
        target: chooser.popup
        function onClosed() {
            if (chooser.activeFocus)
                chooser.releaseKeyboard()
        }
    }

    function releaseKeyboard() {
        focus = false
        focusReleased()
    }

    background: Rectangle {
        radius: 3
        color: chooser.hovered ? Theme.border : Theme.inset
        border.width: 1
        border.color: Theme.surface
    }
    contentItem: Text {
        leftPadding: 8
        rightPadding: chooser.indicator.width
        text: chooser.displayText
        font: chooser.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}

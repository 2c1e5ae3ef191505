import QtQuick
import QtQuick.Controls

// The drop-down chooser of the piano roll's toolbar and scale assistant, in the theme's colours; it
// reports the chosen text through `chosen` and shows whatever its owner binds to `currentIndex`.
ComboBox {
    id: chooser

    signal chosen(string text)

    font.pixelSize: 11
    onActivated: (row) => chosen(textAt(row))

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

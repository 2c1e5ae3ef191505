pragma ComponentBehavior: Bound
import QtQuick
import "Contrast.js" as Contrast
import Zorvi.markup

// The musical key box: the caption "Key" and the chosen key. A click opens its list of 24 keys; a choice
// changes only the key shown here.
Rectangle {
    id: box

    property var model: ["C", "Cm", "C#", "C#m", "D", "Dm", "D#", "D#m", "E", "Em", "F", "Fm",
                         "F#", "F#m", "G", "Gm", "G#", "G#m", "A", "Am", "A#", "A#m", "B", "Bm"]
    property string currentValue: "C"
    readonly property alias popup: opener.popup
    // Caption and key at their natural widths, 4 from the left and 4 apart, sharing what is left.
    readonly property var spans: BoxLayout.solve([{ preferred: Math.ceil(caption.implicitWidth) },
                                                  { preferred: Math.ceil(value.implicitWidth) }], width, 4, 4, 0)

    signal selected(string key)

    width: 64
    height: 18
    radius: 2
    color: Theme.border

    Text {
        id: caption
        objectName: "keyCaption"
        x: box.spans[0].pos
        width: box.spans[0].size
        height: 18
        verticalAlignment: Text.AlignVCenter
        text: "Key"
        font.pixelSize: 11
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        id: value
        objectName: "keyValue"
        x: box.spans[1].pos
        width: box.spans[1].size
        height: 18
        verticalAlignment: Text.AlignVCenter
        text: box.currentValue
        font.pixelSize: 15
        font.weight: Font.Bold
        color: Theme.themeIndex === 6 ? Theme.text : Contrast.readable(Theme.accent, Theme.border, Theme.text, 4.5)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MouseArea {
        anchors.fill: parent
        onClicked: box.open()
    }

    PopupOpener { id: opener; source: "DropdownPopup.qml" }

    function open() {
        const opened = opener.open(box, { width: 50, height: 150, labelSize: 12, model: box.model })
        opened.model = Qt.binding(() => box.model)
        opened.chosen.connect((index, item) => {
            box.currentValue = item
            box.selected(item)
        })
        opened.open()
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import "Contrast.js" as Contrast

// The colour theme box: the current theme's name. A choice in its list switches the theme at once (every
// themed colour follows it) and then reports the index.
Rectangle {
    id: box

    property var model: ["Studio Dark", "Midnight Blue", "Violeta Zorvi", "Volt", "Sunset", "Ocean Teal", "Paper"]
    readonly property int currentIndex: model.length === 0 ? -1 : Math.trunc(Math.min(Math.max(Theme.themeIndex, 0), model.length - 1))
    readonly property alias popup: opener.popup

    signal selected(int index)

    width: 92
    height: 18
    radius: 2
    color: Theme.border

    Text {
        objectName: "themeName"
        x: 4
        width: 84
        height: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: box.currentIndex < 0 ? "" : box.model[box.currentIndex]
        font.pixelSize: 11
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
        const opened = opener.open(box, { width: 132, height: 152, labelSize: 11, markCurrent: true,
                                          model: box.model })
        opened.model = Qt.binding(() => box.model)
        opened.chosen.connect((index) => {
            Theme.themeIndex = index
            box.selected(index)
        })
        opened.open()
    }
}

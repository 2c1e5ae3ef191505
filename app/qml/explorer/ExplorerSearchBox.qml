import QtQuick
import Zorvi.markup

// The explorer's search field: a magnifier, the text (one storage with the window's search text)
// with its hint while it is empty and unfocused, and "×", which empties it. It raises nothing: the
// panel watches the text.
Rectangle {
    id: box

    property alias text: input.text
    property string placeholder: "Search..."
    readonly property bool placeholderShown: input.text === "" && !input.activeFocus

    // Magnifier 24, field (200 preferred, stretching), glyph 16; 8 px in on the left, 6 on the right.
    readonly property var cells: [{fixed: 24}, {min: 0, preferred: 200, stretch: 1}, {fixed: 16}]
    readonly property var spans: BoxLayout.solve(cells, width, 6, 8, 6, BoxLayout.Center)

    height: 28
    implicitWidth: 24 + 200 + 16 + 26
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    Item {
        x: box.spans[0].pos
        y: 2
        width: 24
        height: 24
        TintedIcon {
            x: 4
            y: 4
            width: 16
            height: 16
            name: "explorer-search"
            tint: Theme.textMuted
        }
    }
    Rectangle {
        id: field
        objectName: "searchField"
        x: box.spans[1].pos
        width: box.spans[1].size
        y: 4
        height: 20
        radius: 6
        color: Qt.rgba(Theme.textMuted.r, Theme.textMuted.g, Theme.textMuted.b, 0.11)
        border.width: 1
        border.color: "transparent"

        TextInput {
            id: input
            objectName: "searchInput"
            anchors.fill: parent
            font.pixelSize: 12
            color: Theme.text
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            selectByMouse: true
        }
        Text {
            objectName: "searchPlaceholder"
            x: (field.width - width) / 2
            y: (field.height - height) / 2
            text: box.placeholder
            font.pixelSize: 12
            color: Theme.textMuted
            visible: box.placeholderShown
        }
    }
    Text {
        id: glyph
        objectName: "clearGlyph"
        x: box.spans[2].pos
        width: 16
        y: (28 - height) / 2
        text: input.text === "" ? "" : "×"
        font.pixelSize: 20
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.name: text

        MouseArea {
            anchors.fill: parent
            onClicked: input.text = ""
        }
    }
}

import QtQuick

// The face of the drag card: an accent strip and two lines, the dragged item's title and, when the
// drag carries them, its position and length ("Pos 1.1  ·  Len 4 bars"). The texts come formatted
// from whoever started the drag and are shown as they are. The details line keeps its place while
// hidden, so the title never moves.
Rectangle {
    id: bar

    property string title: ""
    property string positionText: ""
    property string lengthText: ""
    property color accent: Theme.green
    readonly property bool hasDetails: positionText !== "" || lengthText !== ""
    readonly property string detailsText: positionText !== ""
                                          ? "Pos " + positionText + "  \u00b7  Len " + lengthText
                                          : "Len " + lengthText

    color: Theme.background
    border.width: 1
    border.color: Theme.surface
    radius: 4

    Rectangle {
        objectName: "accentStrip"
        y: bar.height * 0.05
        width: 4
        height: bar.height * 0.9
        radius: 8
        color: bar.accent
    }

    Column {
        objectName: "textColumn"
        x: 12
        y: (bar.height - height) / 2
        width: Math.max(bar.width - 18, 0)
        spacing: 2

        Text {
            objectName: "titleLine"
            width: parent.width
            text: bar.title
            font.pixelSize: 11
            color: Theme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "detailsLine"
            width: parent.width
            text: bar.detailsText
            font.pixelSize: 9
            color: Theme.textMuted
            elide: Text.ElideRight
            opacity: bar.hasDetails ? 1 : 0
        }
    }
}

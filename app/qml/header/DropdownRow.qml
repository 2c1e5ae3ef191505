import QtQuick

// One entry of a dropdown list, 20 high: hovered first, then (in the theme list) the current theme's
// faint accent, then the stripes of odd rows.
MouseArea {
    id: row

    required property int index
    required property string modelData
    property bool markCurrent: false
    property int labelSize: 12
    readonly property bool current: markCurrent && Math.abs(index - Theme.themeIndex) < 1e-6
    readonly property bool odd: Math.abs(index % 2) > 1e-6

    signal chosen(int index, string item)

    height: 20
    hoverEnabled: true

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 2
        color: row.containsMouse ? Theme.border
             : row.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, Theme.accent.a * 0.22)
             : row.odd ? Theme.inset : "transparent"
    }

    Text {
        objectName: "rowLabel"
        width: Math.ceil(implicitWidth)
        height: Math.ceil(implicitHeight)
        x: (row.width - width) / 2
        y: (20 - height) / 2
        text: row.modelData
        font.pixelSize: row.labelSize
        color: !row.markCurrent || row.current ? (Theme.themeIndex === 6 ? Theme.text : Theme.accent) : Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    onClicked: chosen(index, modelData)
}

import QtQuick

// The sample view while no sample is loaded: the level-bars icon, "DROP A SAMPLE" and the hint,
// centred as one column. Only a hint: drops are routed by the window.
Item {
    id: zone

    // `textMuted`, and the hint too: faded or darkened they could not be read on the dark themes.
    readonly property color titleColor: Theme.textMuted
    readonly property real columnHeight: 40 + 4 + title.implicitHeight + 4 + hint.implicitHeight

    TintedIcon {
        id: icon
        objectName: "dropIcon"
        name: "sampler-bars"
        tint: Theme.border
        width: 40
        height: 40
        x: (zone.width - width) / 2
        y: (zone.height - zone.columnHeight) / 2
        Accessible.role: Accessible.Graphic
    }
    Text {
        id: title
        objectName: "dropTitle"
        x: (zone.width - implicitWidth) / 2
        y: icon.y + 44
        text: "DROP A SAMPLE"
        font.pixelSize: 9
        font.weight: 700
        font.letterSpacing: 1
        horizontalAlignment: Text.AlignHCenter
        color: zone.titleColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        id: hint
        objectName: "dropHint"
        x: (zone.width - implicitWidth) / 2
        y: title.y + title.implicitHeight + 4
        text: "or use LOAD in the header"
        font.pixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        color: zone.titleColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

import QtQuick

// One of the sound panel's four view switches: an 18 × 18 face with its 16 × 16 icon. It shows the
// flag it is handed and reports clicks; the panel flips the flag. Hovering changes nothing visible;
// held down, the face turns grey and an unlit icon lights in the bright accent; a release outside
// the button is no click.
Item {
    id: toggle

    property bool active: false
    property string icon: ""
    // In "Paper" a lit icon is drawn in the text colour (the tool block's three), or stays on the
    // accent's dark tone (the clip-pool switch).
    property bool paperLitInText: true
    // 4 pressed, 3 on, 2 hovered, 0 idle.
    readonly property int toggleState: touch.pressed ? 4 : active ? 3 : touch.containsMouse ? 2 : 0
    readonly property color activeForeground: paperLitInText && Theme.themeIndex === 6 ? Theme.text
                                                                                        : Theme.textOnAccent
    readonly property color faceColor: toggleState === 3 ? Theme.accent : Theme.border
    readonly property color iconColor: toggleState === 3 ? activeForeground
                                       : toggleState === 4 ? (active ? activeForeground : Theme.accentLight)
                                       : Theme.text

    signal clicked()

    width: 18
    height: 18

    Rectangle {
        objectName: "face"
        width: toggle.width
        height: toggle.height
        radius: 2
        color: toggle.faceColor
    }

    TintedIcon {
        objectName: "icon"
        x: 1
        y: 1
        width: 16
        height: 16
        name: toggle.icon
        tint: toggle.iconColor
    }

    MouseArea {
        id: touch
        objectName: "touchArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: toggle.clicked()
    }
}

import QtQuick

// A labelled check box of the scale assistant: it shows its owner's value and a click anywhere on the
// row reports the flipped value, which the owner stores. The box never writes `checked` itself: that
// would cut the owner's binding, and a value the owner puts back (a cancel) would no longer show.
Item {
    id: box

    property bool checked: false
    property string text: ""

    signal toggled(bool checked)

    height: 22
    implicitWidth: Math.ceil(label.implicitWidth) + 22

    Rectangle {
        objectName: "box"
        y: 4
        width: 14
        height: 14
        radius: 3
        border.width: 1
        border.color: box.checked ? Theme.accent : touch.containsMouse ? Theme.textMuted : Theme.surface
        color: box.checked ? Theme.accent : Theme.border
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }
        Image {
            objectName: "checkMark"
            visible: box.checked
            x: 2
            y: 2
            width: 10
            height: 10
            sourceSize.width: 20
            sourceSize.height: 20
            source: "qrc:/qt/qml/Zorvi/icons/pianoroll-check.svg"
        }
    }
    Text {
        id: label
        x: 22
        width: box.width - 22
        anchors.verticalCenter: parent.verticalCenter
        text: box.text
        font.pixelSize: 10
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: box.toggled(!box.checked)
    }
}

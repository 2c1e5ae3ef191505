import QtQuick

// The docked piano roll's title strip: "Piano Roll", the "Escala" button that opens and closes the
// scale assistant, and the pop-out button, checked and turned round while the roll is detached.
Rectangle {
    id: header

    property string title: "Piano Roll"
    property bool detached: false

    signal detach()
    signal scaleClicked()

    height: 26
    color: Theme.inset

    Text {
        objectName: "title"
        x: 10
        width: Math.max(0, Math.min(implicitWidth, header.width - 116))
        height: 26
        text: header.title
        font.pixelSize: 10
        font.weight: 600
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        objectName: "buttonRow"
        x: Math.max(header.width - 106, 10 + Math.ceil(titleWidth.width))
        y: 3
        width: 96
        height: 20

        TextMetrics { id: titleWidth; text: header.title; font.pixelSize: 10; font.weight: 600 }

        Item {
            objectName: "scaleButton"
            width: 72
            height: 20
            Row {
                anchors.centerIn: parent
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    sourceSize.width: 24
                    sourceSize.height: 24
                    source: "qrc:/qt/qml/Zorvi/icons/pianoroll-scale.svg"
                    Accessible.role: Accessible.Graphic
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Escala"
                    font.pixelSize: 9
                    font.weight: 600
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: header.scaleClicked()
            }
        }
        PianoRollHeaderButton {
            objectName: "popOutButton"
            x: 74
            width: 22
            height: 20
            icon: "popout"
            iconSize: 12
            checked: header.detached
            rotation: header.detached ? 180 : 0
            onClicked: header.detach()
        }
    }
    Rectangle {
        y: 25
        width: header.width
        height: 1
        color: Theme.surface
    }
}

import QtQuick

// The line over the foot of the file table that says what the application met with the last request.
Rectangle {
    property string text: ""

    objectName: "messageLine"
    height: 22
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    Text {
        objectName: "messageText"
        x: 8
        width: parent.width - 16
        height: 22
        text: parent.text
        font.pixelSize: 9
        color: Theme.danger
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        Accessible.name: text
    }
}

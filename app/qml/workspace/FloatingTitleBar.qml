import QtQuick

// The floating window's own title bar, 28 px, with rounded top corners: the hosted panel's name at
// the left, the close button at the right and a 1 px separator along its bottom row. A press on the
// bar away from the button that moves 4 px or more moves the window, as the main window's header does.
RoundedTopRect {
    id: bar

    property string heading: ""
    readonly property alias closeButton: closeButton

    signal closeClicked()
    signal startWindowDrag()

    height: 28
    radius: 6
    color: Theme.inset

    WindowDragArea {
        objectName: "dragArea"
        anchors.fill: parent
        onStarted: bar.startWindowDrag()
    }

    Text {
        objectName: "heading"
        x: 10
        height: bar.height
        verticalAlignment: Text.AlignVCenter
        text: bar.heading
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.text
    }

    FloatingCloseButton {
        id: closeButton
        objectName: "closeButton"
        x: bar.width - 6 - width
        y: (bar.height - height) / 2
        onClicked: bar.closeClicked()
    }

    Rectangle {
        objectName: "separator"
        y: 27
        width: bar.width
        height: 1
        color: Theme.surface
    }
}

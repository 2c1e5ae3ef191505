import QtQuick

// The 26 px bar over the docked mixer: "Mixer" at the left, the pop-out button 10 px from the right
// edge, a 1 px line along the bottom. It never changes `detached` itself; the button's look follows
// the host's value.
Item {
    id: header

    property bool detached: false

    signal detachClicked()

    height: 26

    Rectangle { anchors.fill: parent; color: Theme.inset }

    Text {
        objectName: "title"
        x: 10
        y: (header.height - height) / 2
        text: "Mixer"
        font.pixelSize: 10
        font.weight: Font.DemiBold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PopOutButton {
        objectName: "popOutButton"
        x: header.width - 10 - width
        y: 3
        active: header.detached
        onClicked: header.detachClicked()
    }

    Rectangle { objectName: "bottomLine"; y: 25; width: header.width; height: 1; color: Theme.surface }
}

import QtQuick
import Zorvi.markup

// The 26 px bar above the sampler in the main window: the title on the left, the pop-out button on the
// right (its detached look while the sampler is out in a floating window), a 1 px rule at the bottom.
Rectangle {
    id: bar

    property string title: ""
    property bool detached: false

    signal detachClicked()

    readonly property var cells: [
        { min: Math.ceil(titleText.implicitWidth), preferred: Math.ceil(titleText.implicitWidth) },
        { fixed: 22 }
    ]
    readonly property var spans: BoxLayout.solve(cells, width, 0, 10, 10, BoxLayout.SpaceBetween)

    implicitWidth: Math.ceil(titleText.implicitWidth) + 42
    height: 26
    color: Theme.inset

    Text {
        id: titleText
        objectName: "title"
        x: bar.spans[0].pos
        width: bar.spans[0].size
        y: (bar.height - height) / 2
        text: bar.title
        font.pixelSize: 10
        font.weight: 600
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PopOutButton {
        objectName: "popOutButton"
        x: bar.spans[1].pos
        y: 3
        active: bar.detached
        onClicked: bar.detachClicked()
    }

    Rectangle {
        y: 25
        width: bar.width
        height: 1
        color: Theme.surface
    }
}

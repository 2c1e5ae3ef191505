import QtQuick
import Zorvi.markup

// The file table's toolbar: back, forward, up and computer, a separator and the current path, laid
// out as a row with 4 px padding and 2 px spacing in which only the path stretches. The table binds
// what it shows and answers its signals.
Rectangle {
    id: toolbar

    property string currentPath: ""
    property bool canGoBack: false
    property bool canGoForward: false
    property bool canGoUp: false

    signal historyStep(int delta)
    signal folderUp()
    signal showComputer()

    readonly property var cells: [
        {fixed: 28}, {fixed: 28}, {fixed: 28}, {fixed: 28}, {fixed: 1},
        {min: 0, preferred: Math.ceil(pathText.implicitWidth), stretch: 1}
    ]
    readonly property var spans: BoxLayout.solve(cells, width, 2, 4, 4, BoxLayout.Stretch)
    readonly property var widthInfo: BoxLayout.info(cells, 2, 4, 4, BoxLayout.Stretch)

    height: 32
    radius: 3
    color: Theme.background
    border.width: 1
    border.color: Theme.surface

    ToolbarButton {
        objectName: "backButton"
        x: toolbar.spans[0].pos
        y: 2
        iconName: "explorer-back"
        canAct: toolbar.canGoBack
        onActivated: toolbar.historyStep(-1)
    }
    ToolbarButton {
        objectName: "forwardButton"
        x: toolbar.spans[1].pos
        y: 2
        iconName: "explorer-forward"
        canAct: toolbar.canGoForward
        onActivated: toolbar.historyStep(1)
    }
    ToolbarButton {
        objectName: "upButton"
        x: toolbar.spans[2].pos
        y: 2
        iconName: "explorer-up"
        canAct: toolbar.canGoUp
        onActivated: toolbar.folderUp()
    }
    ToolbarButton {
        objectName: "computerButton"
        x: toolbar.spans[3].pos
        y: 2
        iconName: "explorer-computer"
        tint: Theme.accent
        onActivated: toolbar.showComputer()
    }
    Rectangle {
        objectName: "toolbarSeparator"
        x: toolbar.spans[4].pos
        y: 6
        width: 1
        height: 20
        color: Theme.surface
    }
    Text {
        id: pathText
        objectName: "pathText"
        x: toolbar.spans[5].pos
        width: toolbar.spans[5].size
        y: (32 - implicitHeight) / 2
        text: toolbar.currentPath
        font.pixelSize: 9
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.name: text
    }
}

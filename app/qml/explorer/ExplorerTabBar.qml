import QtQuick
import Zorvi.markup

// The explorer's three tabs, Files, Media and Plugins, centred as a group 3 px apart (narrowed
// alike when the bar is too small). A click stores the tab's number and then announces it, also
// when that tab is already the current one.
Item {
    id: bar

    property int currentTab: 0

    signal tabChanged(int index)

    readonly property var tabs: [tab0, tab1, tab2]
    readonly property var cells: tabs.map(t => ({min: 34, preferred: Math.ceil(t.implicitWidth), stretch: 1}))
    readonly property var spans: BoxLayout.solve(cells, width, 3, 0, 0, BoxLayout.Center)

    height: 26
    implicitWidth: tab0.implicitWidth + tab1.implicitWidth + tab2.implicitWidth + 6

    function isTab(n) { return Math.abs(currentTab - n) < 0.000001 }
    function choose(n) {
        currentTab = n
        tabChanged(n)
    }

    TabButton {
        id: tab0
        objectName: "filesTab"
        x: bar.spans[0].pos
        width: bar.spans[0].size
        text: "Files"
        icon: "explorer-drive"
        active: bar.isTab(0)
        onClicked: bar.choose(0)
    }
    TabButton {
        id: tab1
        objectName: "mediaTab"
        x: bar.spans[1].pos
        width: bar.spans[1].size
        text: "Media"
        icon: "explorer-notes"
        active: bar.isTab(1)
        onClicked: bar.choose(1)
    }
    TabButton {
        id: tab2
        objectName: "pluginsTab"
        x: bar.spans[2].pos
        width: bar.spans[2].size
        text: "Plugins"
        icon: "explorer-plug"
        active: bar.isTab(2)
        onClicked: bar.choose(2)
    }
}

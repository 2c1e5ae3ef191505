import QtQuick
import Zorvi.markup

// The explorer side panel: header, tabs, search box, the page of the current tab, a separator and
// the preview card, stacked 6 px apart inside 6 px of padding. Only the current tab's page exists;
// choosing another tab destroys it with its state (selection, scroll, filters) and builds the new one.
//
// The browsing state is the window's (the workspace binds path … message and links searchText);
// the panel passes its pages' requests on as its own signals and keeps the preview texts.
//
// Search: the text is watched once per pass of the event loop, so several edits give one
// searchChanged with the last text and an edit undone within the pass gives none. Only the Files
// page's listing is filtered, so nothing is sent on the other tabs; what was typed there is sent when
// the Files tab comes back, as the listing must never show a search text it does not apply.
Rectangle {
    id: panel

    property string path: ""
    property bool canGoUp: false
    property var entries: null          // rows of ExplorerEntry
    property var history: null          // paths
    property int historyIndex: -1
    property string message: ""         // what the application met with the last request; "" for nothing
    property alias searchText: searchBox.text
    property string previewName: "Zorvi Studio"
    property string previewInfo: "Folder"
    property alias currentTab: tabBar.currentTab

    // An entry starts to be dragged: its name, its path, its kind, its colour and its flag.
    signal beginDrag(string name, string path, string kind, color color, bool flag)
    signal dragMoved(real x, real y)    // window coordinates
    signal dragEnded()
    signal openFolder(string path)
    signal showComputer()
    signal folderUp()
    signal goToHistory(int step)
    signal openPath(string path)
    signal searchChanged(string text)
    signal fileChosen(string path)      // a file row was clicked or dragged: the application looks whether it is still there

    // The text the Files listing was last asked to apply.
    property string appliedSearch: ""
    Component.onCompleted: appliedSearch = searchBox.text

    function searchPass() {
        if (tabBar.isTab(0) && searchBox.text !== appliedSearch) {
            appliedSearch = searchBox.text
            searchChanged(searchBox.text)
        }
    }
    Connections {
        target: searchBox
        function onTextChanged() { searchLater.schedule() }
    }
    Connections {
        target: tabBar
        function onCurrentTabChanged() { searchLater.schedule() }
    }
    Later { id: searchLater; onTriggered: panel.searchPass() }

    readonly property var rows: BoxLayout.solve([{fixed: 28}, {fixed: 26}, {fixed: 28},
                                                 {min: 0, preferred: 0, stretch: 1}, {fixed: 1}, {fixed: 92}],
                                                height, 6, 6, 6, BoxLayout.Stretch)
    readonly property real rowWidth: width - 12

    width: 300
    implicitHeight: 217
    radius: 6
    color: Theme.border
    clip: true

    Rectangle {
        x: panel.width - 1
        width: 1
        height: panel.height
        color: Theme.surface
    }
    ExplorerHeader {
        x: 6
        y: panel.rows[0].pos
        width: panel.rowWidth
        onMenuClicked: {}
    }
    ExplorerTabBar {
        id: tabBar
        objectName: "tabBar"
        x: 6
        y: panel.rows[1].pos
        width: panel.rowWidth
        onTabChanged: {
            panel.previewName = "No file selected"
            panel.previewInfo = "Select an audio file"
        }
    }
    ExplorerSearchBox {
        id: searchBox
        objectName: "searchBox"
        x: 6
        y: panel.rows[2].pos
        width: panel.rowWidth
        placeholder: tabBar.isTab(0) ? "Search files..." : tabBar.isTab(1) ? "Search media..." : "Search plugins..."
    }
    Item {
        id: content
        objectName: "contentArea"
        x: 6
        y: panel.rows[3].pos
        width: panel.rowWidth
        height: panel.rows[3].size

        // Each page is a file of its own that takes the panel as its `explorer`.
        Loader {
            objectName: "filesPage"
            active: tabBar.isTab(0)
            width: content.width
            height: content.height
            Component.onCompleted: setSource("ExplorerFilesPage.qml", { explorer: panel })
        }
        Loader {
            objectName: "mediaPage"
            active: tabBar.isTab(1)
            width: content.width
            height: content.height
            Component.onCompleted: setSource("ExplorerMediaPage.qml", { explorer: panel })
        }
        Loader {
            objectName: "pluginsPage"
            active: tabBar.isTab(2)
            width: content.width
            height: content.height
            Component.onCompleted: setSource("ExplorerPluginsPage.qml", { explorer: panel })
        }
    }
    Rectangle {
        x: 6
        y: panel.rows[4].pos
        width: panel.rowWidth
        height: 1
        color: Theme.surface
    }
    PreviewArea {
        objectName: "previewArea"
        x: 6
        y: panel.rows[5].pos
        width: panel.rowWidth
        fileName: panel.previewName
        fileInfo: panel.previewInfo
        timeText: "00:00"
        playing: false
        progress: 0
        onPlayClicked: {}
        onStopClicked: {}
    }
}

import QtQuick

// Stand-in for the explorer side panel: the browsing state it shows and shares, and the events of
// its browsers and search box, over an empty panel of its size. The explorer's own work fills it in
// without renaming these.
Rectangle {
    property string path: ""
    property bool canGoUp: false
    property var entries: []            // rows of ExplorerEntry
    property var history: []            // paths
    property int historyIndex: -1
    property string searchText: ""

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

    color: Theme.inset
    border.width: 1
    border.color: Theme.surface
}

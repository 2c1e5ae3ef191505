pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup

// The Files page: the navigation toolbar, the column headings and the scrolling list of the
// application's listing, one row per folder, file or drive, or "Pasta vazia" when it has none. The
// table lists nothing itself: its requests go up as signals and the application answers with a new
// listing. While the application has something to say about the last request (a folder that cannot be
// read, a file that is gone), a line over the foot of the list says it.
//
// The list is a ListView: only the rows in or near the view exist, and a row scrolled away is reused
// for the next, so a folder of any size costs the same to show and to scroll. A new listing, or a new
// search's rows, starts at the top: at the first row, wherever the view has placed it. A view that loses
// rows at the end while it stands far down keeps its place and lays the rows left above it, so the top
// of its content (`originY`) is not 0 then; the wheel runs between that top and the content's end.
//
// A new listing clears the selection: the application writes each listing into the one entries
// model, so the row at the clicked index would otherwise be drawn selected in a listing where it is
// some other entry. The selection goes as soon as the selected row becomes another entry (another
// path), goes away or moves; a row that only gains its size and date keeps it.
Item {
    id: table

    property var entries: null          // rows of ExplorerEntry: name, kind, ext, modified, path, size, isDir
    property string currentPath: ""
    property bool canGoUp: false
    property var history: null          // the visited folders; only their number counts here
    property int historyIndex: -1
    property int selectedIndex: -1
    property string message: ""

    readonly property int historyCount: !history ? 0
        : history.length !== undefined ? history.length : (history.count !== undefined ? history.count : 0)
    readonly property bool canGoForward: historyIndex < historyCount - 1
    // The listing's rows; an absent listing has none. Read from the model itself: the view counts its
    // rows only when it lays them out.
    readonly property int rowCount: !entries ? 0 : entries.count !== undefined ? entries.count
                                               : (entries.length !== undefined ? entries.length : 0)

    signal historyStep(int delta)
    signal folderUp()
    signal showComputer()
    signal openFolder(string path)
    signal fileClicked(string name, string kind, string path)
    signal dragStarted(string name, string path, string kind, color color, bool fromPool)
    signal dragMoved(real x, real y)
    signal dragEnded()

    // The path of the selected row's entry, to tell a changed row from another entry at its place.
    property string selectedPath: ""
    function pathAt(i) {
        if (!entries || i < 0 || i >= rowCount)
            return ""
        const entry = typeof entries.get === "function" ? entries.get(i) : entries[i]
        return entry && entry.path !== undefined ? String(entry.path) : ""
    }
    onSelectedIndexChanged: selectedPath = pathAt(selectedIndex)

    onEntriesChanged: {
        selectedIndex = -1
        toTop()
    }
    function toTop() { view.positionViewAtBeginning() }
    Connections {
        target: table.entries && typeof table.entries.rowCount === "function" ? table.entries : null
        ignoreUnknownSignals: true
        function onDataChanged(first, last) {
            if (table.selectedIndex >= first.row && table.selectedIndex <= last.row
                    && table.pathAt(table.selectedIndex) !== table.selectedPath)
                table.selectedIndex = -1
        }
        // Rows coming in before the selected one (the rest of a folder whose first rows are shown) move it.
        function onRowsInserted(parent, first, last) {
            if (table.selectedIndex >= first)
                table.selectedIndex += last - first + 1
        }
        function onRowsRemoved(parent, first, last) {
            if (table.selectedIndex >= first)
                table.selectedIndex = -1
        }
        function onModelReset() {
            table.selectedIndex = -1
            table.toTop()
        }
        // The explorer's rows: another folder, or another search's rows, starts at the top.
        function onReplaced() { table.toTop() }
    }

    // Toolbar 32, headings 24 and the list taking the rest, 5 px apart.
    readonly property var spans: BoxLayout.solve([{fixed: 32}, {fixed: 24}, {min: 0, preferred: 0, stretch: 1}],
                                                 height, 5, 0, 0, BoxLayout.Stretch)
    implicitHeight: 66
    implicitWidth: Math.max(toolbar.widthInfo.min, headings.widthInfo.min)

    FileTableToolbar {
        id: toolbar
        objectName: "toolbar"
        y: table.spans[0].pos
        width: table.width
        currentPath: table.currentPath
        canGoBack: table.historyIndex > 0
        canGoForward: table.canGoForward
        canGoUp: table.canGoUp
        onHistoryStep: delta => table.historyStep(delta)
        onFolderUp: table.folderUp()
        onShowComputer: table.showComputer()
    }
    FileTableHeadings {
        id: headings
        objectName: "headerRow"
        y: table.spans[1].pos
        width: table.width
    }
    Item {
        id: listArea
        objectName: "listArea"
        y: table.spans[2].pos
        width: table.width
        height: table.spans[2].size

        // The standard scroll view without pointer panning: the wheel and the bars scroll, a press
        // and drag on the rows is theirs (a file row drags its file out).
        ListView {
            id: view
            objectName: "listView"
            anchors.fill: parent
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            model: table.entries
            spacing: 1
            reuseItems: true
            // Rows made ahead of the scroll would stay in the scene hidden, walked by the renderer every frame.
            cacheBuffer: 0
            // Every row asks for at least its name cell's 22 px and 48 px of padding and gaps.
            contentWidth: Math.max(width, table.rowCount > 0 ? 70 : 0)
            flickableDirection: Flickable.HorizontalAndVerticalFlick
            ListScrollBars { flickable: view; verticalName: "verticalBar"; horizontalName: "horizontalBar" }

            ListWheel { flickable: view; rowPitch: 29 }

            delegate: FileRow {
                width: view.contentWidth
                selected: table.selectedIndex === index
                onPicked: table.selectedIndex = index
                onFolderOpened: path => table.openFolder(path)
                onFileClicked: (name, kind, path) => table.fileClicked(name, kind, path)
                onFileDragStarted: (name, path, kind, color, fromPool) => table.dragStarted(name, path, kind, color, fromPool)
                onDragMoved: (x, y) => table.dragMoved(x, y)
                onDragEnded: table.dragEnded()
            }
        }
        // The hint and the message line are files of their own: a Loader's part cannot be a component
        // bound to this file (Qt 6.4 builds such a part in a context of its own and refuses it).
        Loader {
            objectName: "emptyHintLoader"
            active: table.rowCount === 0
            width: listArea.width
            source: "EmptyFolderHint.qml"
        }
        // Over the foot of the list, so that no row moves from under the pointer when it comes.
        Loader {
            id: messageLoader
            objectName: "messageLoader"
            active: table.message !== ""
            y: listArea.height - 22
            width: listArea.width
            source: "FileTableMessage.qml"
        }
        Binding { target: messageLoader.item; property: "text"; value: table.message }
    }
}

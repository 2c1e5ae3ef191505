import QtQuick
import Zorvi
import QtQuick.Controls

// The Files page: the navigation toolbar, the column headings and the scrolling list of the
// application's listing, one row per folder, file or drive, or "Pasta vazia" when it has none. The
// table lists nothing itself: its requests go up as signals and the application answers with a new
// listing.
//
// A new listing clears the selection: the application writes each listing into the one entries
// model, so the row at the clicked index would otherwise be drawn selected in a listing where it is
// some other entry. The selection goes as soon as the selected row changes, goes away or moves.
Item {
    id: table

    property var entries: null          // rows of ExplorerEntry: name, kind, ext, modified, path, size, isDir
    property string currentPath: ""
    property bool canGoUp: false
    property var history: null          // the visited folders; only their number counts here
    property int historyIndex: -1
    property int selectedIndex: -1

    readonly property int historyCount: !history ? 0
        : history.length !== undefined ? history.length : (history.count !== undefined ? history.count : 0)
    readonly property bool canGoForward: historyIndex < historyCount - 1
    readonly property int rowCount: rows.count

    signal historyStep(int delta)
    signal folderUp()
    signal showComputer()
    signal openFolder(string path)
    signal fileClicked(string name, string kind, string path)
    signal dragStarted(string name, string path, string kind, color color, bool fromPool)
    signal dragMoved(real x, real y)
    signal dragEnded()

    onEntriesChanged: selectedIndex = -1
    Connections {
        target: table.entries && typeof table.entries.rowCount === "function" ? table.entries : null
        ignoreUnknownSignals: true
        function onDataChanged(first, last) {
            if (table.selectedIndex >= first.row && table.selectedIndex <= last.row)
                table.selectedIndex = -1
        }
        function onRowsInserted(parent, first, last) {
            if (table.selectedIndex >= first)
                table.selectedIndex = -1
        }
        function onRowsRemoved(parent, first, last) {
            if (table.selectedIndex >= first)
                table.selectedIndex = -1
        }
        function onModelReset() { table.selectedIndex = -1 }
    }

    // Toolbar 32, headings 24 and the list taking the rest, 5 px apart.
    readonly property var spans: BoxLayout.solve([{fixed: 32}, {fixed: 24}, {min: 0, preferred: 0, stretch: 1}],
                                                 height, 5, 0, 0, BoxLayout.Stretch)
    implicitHeight: 66
    implicitWidth: Math.max(toolbar.widthInfo.min, headings.widthInfo.min)

    FileTableToolbar {
        id: toolbar
        objectName: "toolbar"
        table: table
        y: table.spans[0].pos
        width: table.width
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
        Flickable {
            id: view
            objectName: "listView"
            anchors.fill: parent
            clip: true
            interactive: false
            contentWidth: Math.max(width, rowsLayout.minWidth)
            contentHeight: Math.max(height, rowsLayout.minHeight)
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 29 * 3
                    view.contentY = Math.max(0, Math.min(view.contentHeight - view.height, view.contentY - step))
                }
            }

            Item {
                id: rowsLayout
                objectName: "rowsLayout"
                readonly property real minHeight: rows.count > 0 ? 29 * rows.count - 1 : 40
                // Every row asks for at least its name cell's 22 px and 48 px of padding and gaps.
                readonly property real minWidth: rows.count > 0 ? 70 : 0
                width: view.contentWidth
                height: view.contentHeight

                Repeater {
                    id: rows
                    model: table.entries
                    delegate: FileRow {
                        fileTable: table
                        y: 29 * index
                        width: rowsLayout.width
                    }
                }
                Loader {
                    objectName: "emptyHintLoader"
                    active: rows.count === 0
                    width: rowsLayout.width
                    sourceComponent: Component {
                        EmptyFolderHint { objectName: "emptyFolderHint" }
                    }
                }
            }
        }
    }
}

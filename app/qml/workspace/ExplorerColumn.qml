import QtQuick

// The explorer column: the explorer panel, and just left of it the splitter that sizes the column,
// an invisible bar whose cursor shows where to drag. The column ends 10 px before the body's edge.
Item {
    id: column

    required property WorkspaceState workspace
    readonly property WorkspaceState ws: workspace    // shorter in the bindings below
    readonly property alias explorer: explorer

    Splitter {
        id: splitter
        objectName: "explorerSplitter"
        value: column.ws.explorerWidth
        onMoved: (width) => column.ws.explorerWidth = width
        x: -5
        width: 5
        height: column.height
        growth: -1
        minimum: 220
        maximum: 500
        color: "transparent"
    }

    ExplorerPanel {
        id: explorer
        objectName: "explorerPanel"
        width: splitter.value - 5
        height: column.height
        path: column.ws.explorerPath
        canGoUp: column.ws.explorerCanGoUp
        entries: column.ws.explorerEntries
        history: column.ws.explorerHistory
        historyIndex: column.ws.explorerHistoryIndex
        message: column.ws.explorerMessage
    }
    // The search box's text under the window's name.
    PropertyLink { source: column.ws; target: columnValues; names: ["explorerSearchText"] }
    QtObject {
        id: columnValues
        property alias explorerSearchText: explorer.searchText
    }
}

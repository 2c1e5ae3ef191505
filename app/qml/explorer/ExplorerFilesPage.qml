import QtQuick

// The Files page: the file table over the panel's browsing state, its requests passed on as the
// panel's, and a chosen file shown in the preview texts. Made afresh each time the tab is chosen, so
// no selection or scroll position outlives it.
FileTable {
    id: page

    required property Item explorer

    objectName: "fileTable"
    currentPath: explorer.path
    canGoUp: explorer.canGoUp
    entries: explorer.entries
    history: explorer.history
    historyIndex: explorer.historyIndex
    Component.onCompleted: selectedIndex = -1

    onHistoryStep: delta => explorer.goToHistory(delta)
    onFolderUp: explorer.folderUp()
    onShowComputer: explorer.showComputer()
    onOpenFolder: path => explorer.openFolder(path)
    onFileClicked: (name, kind, path) => {
        explorer.previewName = name
        explorer.previewInfo = kind + " | " + path
    }
    onDragStarted: (name, path, kind, color, fromPool) => explorer.beginDrag(name, path, kind, color, fromPool)
    onDragMoved: (x, y) => explorer.dragMoved(x, y)
    onDragEnded: explorer.dragEnded()
}

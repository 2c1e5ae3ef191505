import QtQuick

// The Files page: the file table over the panel's browsing state, its requests passed on as the
// panel's, and a chosen file shown in the preview texts and handed to the application, which says
// when it is gone. Made afresh each time the tab is chosen, so no selection or scroll position
// outlives it.
FileTable {
    id: page

    required property ExplorerPanel explorer

    objectName: "fileTable"
    currentPath: explorer.path
    canGoUp: explorer.canGoUp
    entries: explorer.entries
    history: explorer.history
    historyIndex: explorer.historyIndex
    message: explorer.message

    onHistoryStep: delta => explorer.goToHistory(delta)
    onFolderUp: explorer.folderUp()
    onShowComputer: explorer.showComputer()
    onOpenFolder: path => explorer.openFolder(path)
    onFileClicked: (name, kind, path) => {
        explorer.previewName = name
        explorer.previewInfo = kind + " | " + path
        explorer.fileChosen(path)
    }
    onDragStarted: (name, path, kind, color, fromPool) => {
        explorer.beginDrag(name, path, kind, color, fromPool)
        explorer.fileChosen(path)
    }
    onDragMoved: (x, y) => explorer.dragMoved(x, y)
    onDragEnded: explorer.dragEnded()
}

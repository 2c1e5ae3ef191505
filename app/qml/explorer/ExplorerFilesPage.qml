import QtQuick

// The Files page: the file table over the panel's browsing state, its requests passed on as the
// panel's, and a chosen file shown in the preview texts. Made afresh each time the tab is chosen, so
// no selection or scroll position outlives it.
FileTable {
    id: page

    required property Item panel

    objectName: "fileTable"
    currentPath: panel.path
    canGoUp: panel.canGoUp
    entries: panel.entries
    history: panel.history
    historyIndex: panel.historyIndex
    Component.onCompleted: selectedIndex = -1

    onHistoryStep: delta => panel.goToHistory(delta)
    onFolderUp: panel.folderUp()
    onShowComputer: panel.showComputer()
    onOpenFolder: path => panel.openFolder(path)
    onFileClicked: (name, kind, path) => {
        panel.previewName = name
        panel.previewInfo = kind + " | " + path
    }
    onDragStarted: (name, path, kind, color, fromPool) => panel.beginDrag(name, path, kind, color, fromPool)
    onDragMoved: (x, y) => panel.dragMoved(x, y)
    onDragEnded: panel.dragEnded()
}

import QtQuick

// One row of the file table for one entry of its listing: folders and drives open when clicked, other
// files are reported to the table; only audio files (a kind other than "File") drag, with the theme's
// drag colour and the flag that marks a file rather than a clip-pool item.
BrowserRow {
    id: fileRow

    required property int index
    required property var model        // the entry: name, kind, ext, modified, path, size, isDir
    required property Item fileTable

    name: model.name
    typeText: model.kind
    extension: model.ext
    displaySize: model.size
    dateText: model.modified
    isDrive: model.kind === "Drive"
    icon: model.isDir ? "explorer-folder" : "explorer-wave"
    draggable: !model.isDir && model.kind !== "File"
    selected: fileTable.selectedIndex === index

    onClicked: {
        fileTable.selectedIndex = index
        if (model.isDir)
            fileTable.openFolder(model.path)
        else
            fileTable.fileClicked(model.name, model.kind, model.path)
    }
    onDragStarted: fileTable.dragStarted(model.name, model.path, model.kind, Theme.highlight, false)
    onDragMoved: (x, y) => fileTable.dragMoved(x, y)
    onDragEnded: fileTable.dragEnded()
}

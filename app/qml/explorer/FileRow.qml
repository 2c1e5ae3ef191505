import QtQuick

// One row of the file table for one entry of its listing: a click picks the row, then opens a folder or
// a drive or reports a file; only audio files (a kind other than "File") drag, with the theme's drag
// colour and the flag that marks a file rather than a clip-pool item. The table binds `selected`.
BrowserRow {
    id: fileRow

    required property int index
    required property var model        // the entry: name, kind, ext, modified, path, size, isDir

    signal picked()
    signal folderOpened(string path)
    signal fileClicked(string name, string kind, string path)
    signal fileDragStarted(string name, string path, string kind, color color, bool fromPool)

    name: model.name
    typeText: model.kind
    extension: model.ext
    displaySize: model.size
    dateText: model.modified
    isDrive: model.kind === "Drive"
    icon: model.isDir ? "explorer-folder" : "explorer-wave"
    draggable: !model.isDir && model.kind !== "File"

    onClicked: {
        picked()
        if (model.isDir)
            folderOpened(model.path)
        else
            fileClicked(model.name, model.kind, model.path)
    }
    onDragStarted: fileDragStarted(model.name, model.path, model.kind, Theme.highlight, false)
}

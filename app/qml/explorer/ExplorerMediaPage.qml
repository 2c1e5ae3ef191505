import QtQuick

// The Media page: the media browser with the fixed categories and an empty list (nothing in the
// program supplies media entries); its drags are the panel's, a chosen entry goes to the preview.
MediaBrowser {
    required property ExplorerPanel explorer

    objectName: "mediaBrowser"
    categories: ["All", "Loops", "One-Shot", "Vocals", "MIDI"]
    selectedCategory: "All"
    items: []
    selectedIndex: -1

    onDragStarted: (name, path, type, color, fromPool) => explorer.beginDrag(name, path, type, color, fromPool)
    onDragMoved: (x, y) => explorer.dragMoved(x, y)
    onDragEnded: explorer.dragEnded()
    onItemClicked: (name, type, path) => {
        explorer.previewName = name
        explorer.previewInfo = type + " | " + path
    }
}

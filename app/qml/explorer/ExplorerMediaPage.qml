import QtQuick

// The Media page: the media browser with the fixed categories and an empty list (nothing in the
// program supplies media entries); its drags are the panel's, a chosen entry goes to the preview.
MediaBrowser {
    required property Item panel

    objectName: "mediaBrowser"
    categories: ["All", "Loops", "One-Shot", "Vocals", "MIDI"]
    selectedCategory: "All"
    items: []
    selectedIndex: -1

    onDragStarted: (name, path, type, color, fromPool) => panel.beginDrag(name, path, type, color, fromPool)
    onDragMoved: (x, y) => panel.dragMoved(x, y)
    onDragEnded: panel.dragEnded()
    onItemClicked: (name, type, path) => {
        panel.previewName = name
        panel.previewInfo = type + " | " + path
    }
}

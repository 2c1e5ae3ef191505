import QtQuick

// One media entry of the media browser: hidden, keeping its place, while another category than its
// own is chosen; a WAV entry drags out like an audio file of the file table.
Item {
    id: mediaRow

    required property int index
    required property var modelData    // MediaItem: category, name, path, type
    required property Item browser

    visible: browser.selectedCategory === "All" || browser.selectedCategory === modelData.category
    height: 28

    BrowserRow {
        objectName: "mediaBrowserRow"
        width: mediaRow.width
        name: mediaRow.modelData.name
        icon: "explorer-notes"
        draggable: mediaRow.modelData.type === "WAV"
        selected: mediaRow.browser.selectedIndex === mediaRow.index
        onClicked: {
            mediaRow.browser.selectedIndex = mediaRow.index
            mediaRow.browser.itemClicked(mediaRow.modelData.name, mediaRow.modelData.type, mediaRow.modelData.path)
        }
        onDragStarted: mediaRow.browser.dragStarted(mediaRow.modelData.name, mediaRow.modelData.path,
                                                     mediaRow.modelData.type, Theme.highlight, false)
        onDragMoved: (x, y) => mediaRow.browser.dragMoved(x, y)
        onDragEnded: mediaRow.browser.dragEnded()
    }
}

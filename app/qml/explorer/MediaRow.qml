import QtQuick

// One media entry of the media browser: hidden, keeping its place, while another category than its
// own is shown (`shownCategory`; "All" shows every one); a WAV entry drags out like an audio file of the
// file table. The browser binds `selected` and answers the signals.
Item {
    id: mediaRow

    required property int index
    required property var modelData    // MediaItem: category, name, path, type
    property string shownCategory: "All"
    property bool selected: false

    signal clicked()
    signal dragStarted()
    signal dragMoved(real x, real y)
    signal dragEnded()

    visible: shownCategory === "All" || shownCategory === modelData.category
    height: 28

    BrowserRow {
        objectName: "mediaBrowserRow"
        width: mediaRow.width
        name: mediaRow.modelData.name
        icon: "explorer-notes"
        draggable: mediaRow.modelData.type === "WAV"
        selected: mediaRow.selected
        onClicked: mediaRow.clicked()
        onDragStarted: mediaRow.dragStarted()
        onDragMoved: (x, y) => mediaRow.dragMoved(x, y)
        onDragEnded: mediaRow.dragEnded()
    }
}

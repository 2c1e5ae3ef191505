import QtQuick

// The clip context menu over the main window (see MainWindow.qml), in a file of its own so that its
// types are loaded only when the menu first opens. `window` is the main window.
ClipMenuLayer {
    required property MainWindow window

    entries: window.clipMenuEntries
    shortcuts: window.shortcutScope
    passThrough: window.windowControls
    onActivated: (entryId) => window.clipMenuActivated(entryId)
}

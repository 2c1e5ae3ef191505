import QtQuick
import "ShortcutKeys.js" as ShortcutKeys

// The floating window's keyboard shortcuts: the main window's keys (ShortcutKeys.js), raised as the
// window's `shortcut` callback with the shortcut's name, for the application to do in the main window
// what the key does there (Space plays or stops, Ctrl+Z undoes the song, whichever window has the
// keyboard). A floating piano roll shows no clip: there Delete deletes the notes selected in it, as the
// main window's Delete does after a press on its piano roll. Like the main window's key scope it is the
// window's first child and holds the focus from the start; a hosted panel that took the keyboard hands
// it back here. Escape closes the window, as it closes every pop-up. Every other key goes on.
FocusScope {
    id: scope

    required property Window window

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            scope.window.closeRequested()
            return
        }
        const action = ShortcutKeys.actionFor(event.key, event.modifiers)
        event.accepted = action !== ""
        if (ShortcutKeys.heldRepeat(event))
            return
        if (action === "delete" && scope.window.kind === 2)
            PianoRollActions.deleteSelectedNotes()
        else if (event.accepted)
            scope.window.shortcut(action)
    }
}

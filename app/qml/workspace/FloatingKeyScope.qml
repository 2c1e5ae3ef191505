import QtQuick
import "ShortcutKeys.js" as ShortcutKeys

// The floating window's keyboard shortcuts: undo and redo, on the main window's keys, raised as the
// window's own callbacks (the application undoes the song, whichever window has the keyboard). Like
// the main window's key scope it is the window's first child and holds the focus from the start; a
// hosted panel that took the keyboard hands it back here. Every other key goes on.
FocusScope {
    id: scope

    required property Window window

    Keys.onPressed: (event) => {
        const action = ShortcutKeys.actionFor(event.key, event.modifiers)
        event.accepted = action === "undo" || action === "redo"
        if (action === "undo")
            scope.window.undo()
        else if (action === "redo")
            scope.window.redo()
    }
}

import QtQuick
import "ShortcutKeys.js" as ShortcutKeys

// The window's keyboard shortcuts live on this invisible focus scope, the window's first child. Keys
// reach it only while it holds the focus, so a text field of the body keeps its own keys; the window
// hands the focus back after a press on the arrangement or when it becomes active again. A shortcut
// only raises the window's callback; the application's handler does the work. Which key is which
// shortcut is ShortcutKeys.js's rule, shared with the floating windows. The window's body holds the
// state the shortcuts read; the window binds the piano roll's last press.
FocusScope {
    id: scope

    required property MainWindowCallbacks window
    required property Workspace workspace
    property bool pianoRollPressedLast: false
    // A layer in front hides the arrangement (the beat pop-up, the clip menu): undo and redo would change
    // what the user cannot see, so they wait until it closes.
    property bool editsHidden: false

    activeFocusOnTab: true
    // A key that is no shortcut goes on (Tab then moves the focus as usual).
    Keys.onPressed: (event) => {
        event.accepted = ShortcutKeys.heldRepeat(event) || run(ShortcutKeys.actionFor(event.key, event.modifiers))
    }

    // Raises the shortcut's callback; false (nothing to copy or duplicate, no shortcut) rejects the key.
    function run(action: string): bool {
        switch (action) {
        case "undo":
            if (!scope.editsHidden)
                window.undo()
            return true
        case "redo":
            if (!scope.editsHidden)
                window.redo()
            return true
        case "copy":
        case "duplicate":
            if (workspace.selectedClip === -1)
                return false
            if (action === "copy")
                window.copyClip(workspace.selectedClip)
            else
                window.duplicateClip(workspace.selectedClip)
            return true
        case "delete":
            // After a press on the piano roll its notes have the keys: the open clip stays.
            if (scope.pianoRollPressedLast)
                PianoRollActions.deleteSelectedNotes()
            else
                window.deleteSelectedClips()
            return true
        case "play":
            // The flag changes first: the application and every view already see the new state.
            workspace.playing = !workspace.playing
            window.playToggled(workspace.playing)
            return true
        case "fit":
            window.fitTimeline(workspace.selectedClip, workspace.zoomX, workspace.scrollX, workspace.scrollY, workspace.arrangementWidth)
            return true
        }
        return false
    }

    // A press that nothing above takes gives the shortcuts the focus back.
    MouseArea {
        anchors.fill: parent
        onPressed: scope.forceActiveFocus(Qt.MouseFocusReason)
    }
}

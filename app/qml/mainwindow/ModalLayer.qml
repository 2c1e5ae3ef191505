import QtQuick

// A layer over the window's body that blocks the pointer (the beat pop-up, the clip menu) takes the
// keyboard too: shown, it holds the focus, so typing never reaches a field under it that the blocker
// keeps the user from clicking; keys that nothing of the layer takes are the window's shortcuts; hidden,
// it hands the keyboard back to them. A press on the layer that nothing in it takes gives it the
// keyboard again (takeKeys), for a field of the layer that had it.
FocusScope {
    id: layer

    // The window's key scope (ShortcutScope): where unused keys go, and the keyboard on closing.
    required property Item shortcuts
    property bool holdsKeys: false

    Keys.forwardTo: [shortcuts]
    onVisibleChanged: {
        if (visible) {
            takeKeys()
        } else if (holdsKeys) {
            holdsKeys = false
            shortcuts.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    // Focus that leaves the open layer (a field under it that lets presses through) stays where it went.
    onActiveFocusChanged: {
        if (activeFocus)
            holdsKeys = true
        else if (visible)
            holdsKeys = false
    }
    Component.onCompleted: {
        if (visible)
            takeKeys()
    }

    function takeKeys() {
        if (!activeFocus)
            forceActiveFocus(Qt.PopupFocusReason)
    }
}

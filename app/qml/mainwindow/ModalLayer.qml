import QtQuick

// A layer over the window's body that blocks the pointer (the beat pop-up, the clip menu) takes the
// keyboard too: shown, it holds the focus, so typing never reaches a field under it that the blocker
// keeps the user from clicking; keys that nothing of the layer takes are the window's shortcuts; hidden,
// it hands the keyboard back to them. A press on the layer that nothing in it takes gives it the
// keyboard again (takeKeys), for a field of the layer that had it. No layer takes the window away: the
// controls in `passThrough` (the transport and the window's buttons at least) take their presses through
// it, and Escape closes it (`dismissed`).
FocusScope {
    id: layer

    // The window's key scope (ShortcutScope): where unused keys go, and the keyboard on closing.
    required property Item shortcuts
    property bool holdsKeys: false
    // Items of the body that a press reaches through the layer (where nothing of the layer lies over them).
    property var passThrough: []

    // Escape was pressed with the keyboard in the layer: its owner closes it.
    signal dismissed()

    Keys.forwardTo: [shortcuts]
    Keys.onEscapePressed: dismissed()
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

    // Whether a press at (x, y) of the layer is for one of the `passThrough` items under it.
    function reachesThrough(x: real, y: real): bool {
        for (let i = 0; i < passThrough.length; ++i) {
            const target = passThrough[i]
            if (target && target.visible && target.enabled && target.contains(target.mapFromItem(layer, x, y)))
                return true
        }
        return false
    }

    function takeKeys() {
        if (!activeFocus)
            forceActiveFocus(Qt.PopupFocusReason)
    }
}

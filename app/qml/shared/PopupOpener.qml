import QtQuick

// Opens one pop-up at a time from a file of its own (`source`), loaded at the first opening rather than
// with the window, and owns its end: a new opening closes the one before; once a pop-up closes, the
// keyboard goes back to the item that had it when the pop-up opened (unless something else has taken
// it meanwhile), so the window's shortcuts work at once, and the pop-up is destroyed. `popup` is the
// one open, null once it closes.
QtObject {
    id: opener

    property url source
    property var popup: null
    property Component component: null

    // Builds the pop-up in `parent` with `properties`; answers it, for its owner to bind and open.
    function open(parent: Item, properties: var): var {
        if (popup)
            popup.close()
        if (!component)
            component = Qt.createComponent(source)
        const keysBefore = parent.Window.activeFocusItem
        const opened = component.createObject(parent, properties)
        opened.closed.connect(() => {
            if (opener.popup === opened)
                opener.popup = null
            opener.handBackKeys(keysBefore)
            opened.destroy()
        })
        popup = opened
        return opened
    }

    // A closing pop-up leaves the keyboard with the window's root item, or with nobody.
    function handBackKeys(keysBefore: Item) {
        const window = keysBefore ? keysBefore.Window.window : null
        if (!window)
            return
        const now = window.activeFocusItem
        if (!now || now === window.contentItem)
            keysBefore.forceActiveFocus(Qt.PopupFocusReason)
    }
}

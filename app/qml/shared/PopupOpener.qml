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
        const owner = opener
        opened.closed.connect(() => {
            if (owner && owner.popup === opened)
                owner.popup = null
            // The keyboard, left with the window's root item or with nobody, goes back.
            const window = keysBefore && keysBefore.Window ? keysBefore.Window.window : null
            if (window && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
                keysBefore.forceActiveFocus(Qt.PopupFocusReason)
            if (opened && opened.parent)
                opened.destroy()
        })
        popup = opened
        return opened
    }
}

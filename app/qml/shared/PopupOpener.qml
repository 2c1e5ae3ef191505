import QtQuick

// Opens one pop-up at a time from a file of its own (`source`), loaded at the first opening rather than
// with the window. A new opening closes the one before; `popup` is the one open, null once it closes.
QtObject {
    id: opener

    property url source
    property var popup: null
    property Component component: null

    // Builds the pop-up in `parent` with `properties` and opens it; answers it, for its owner to bind.
    function open(parent: Item, properties: var): var {
        if (popup)
            popup.close()
        if (!component)
            component = Qt.createComponent(source)
        const opened = component.createObject(parent, properties)
        opened.closed.connect(() => { if (opener.popup === opened) opener.popup = null })
        popup = opened
        return opened
    }
}

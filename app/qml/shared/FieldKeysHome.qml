import QtQuick

// Where the keyboard goes once a text field of `window` is done with it: a Return, Enter or Escape that
// the field leaves unused (handed here by `keyLeft` from the item that holds the window's fields), and
// a field that lets go of the focus or is destroyed, leaving it with a scope above it or with nobody,
// both raise `home`, on which the window gives the keyboard to its shortcuts. So no field, present or
// future, keeps Ctrl+Z or Space from the window.
QtObject {
    id: fieldKeys

    required property Window window

    signal home()

    // Keys.onPressed of the fields' holder: what ends an edit goes home, anything else goes on.
    function keyLeft(event) {
        const ends = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape
        event.accepted = ends
        if (ends)
            fieldKeys.home()
    }

    // The items above the text field that has the keyboard, while one has it: where the focus falls
    // back to when the field lets go of it or is destroyed.
    property var fieldScopes: []
    property Item fellTo: null

    readonly property Connections focusWatch: Connections {
        target: fieldKeys.window
        function onActiveFocusItemChanged() {
            const at = fieldKeys.window.activeFocusItem
            if (at && "cursorPosition" in at) {
                const above = []
                for (let item = at.parent; item; item = item.parent)
                    above.push(item)
                fieldKeys.fieldScopes = above
                return
            }
            const fellBack = fieldKeys.fieldScopes.length > 0 && (!at || fieldKeys.fieldScopes.includes(at))
            fieldKeys.fieldScopes = []
            if (fellBack) {
                // Later, as a field being destroyed hands the focus on more than once.
                fieldKeys.fellTo = at
                Qt.callLater(fieldKeys.checkFocus)
            }
        }
    }
    function checkFocus() {
        if (fieldKeys.window.active && fieldKeys.window.activeFocusItem === fieldKeys.fellTo)
            fieldKeys.home()
        fieldKeys.fellTo = null
    }
}

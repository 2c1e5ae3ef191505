import QtQuick

// A part of a window that is built the first time it is shown, not with the window, and kept from then
// on: hidden again it keeps its state, like any hidden item. `shown` says when it is on screen; `item`
// is the part, null until it was first shown. Building takes place at once (not in the background), so
// the frame that shows the part shows it whole. A part that is never shown is never built.
Loader {
    property bool shown: false
    property bool built: false

    visible: shown
    active: shown || built
    onLoaded: built = true
}

import QtQuick

// A part of a window that is built the first time it is shown, not with the window, and kept from then
// on: hidden again it keeps its state, like any hidden item. `shown` says when it is on screen; `item`
// is the part, null until it was first shown. Building takes place at once (not in the background), so
// the frame that shows the part shows it whole. A part that is never shown is never built.
// A part written in a file of its own (`part`, its URL, built with the initial properties `partProperties`) is
// also not loaded with the window: a part written inline is compiled into its parent's document, and
// every type it names is loaded with the window, though nothing of it is made.
Loader {
    property bool shown: false
    property bool built: false
    property url part
    property var partProperties: ({})

    visible: shown
    active: shown || built
    onActiveChanged: buildPart()
    Component.onCompleted: buildPart()
    onLoaded: built = true

    function buildPart() {
        if (active && !built && String(part) !== "" && status === Loader.Null)
            setSource(part, partProperties)
    }
}

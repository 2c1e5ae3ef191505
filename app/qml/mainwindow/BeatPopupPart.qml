import QtQuick

// The beat pop-up over the main window (see MainWindow.qml), in a file of its own so that it is built
// only when it first opens. `window` is the main window.
BeatPopupLayer {
    id: layer

    required property MainWindow window

    objectName: "beatLayer"
    anchors.fill: parent
    visible: window.beatOpen
    frameX: window.beatPopupX
    frameY: window.beatPopupY
    title: window.beatTitle
    passThrough: window.beatPassThrough
    shortcuts: window.shortcutScope
    onDismissed: {
        window.beatOpen = false
        window.beatClosed()
    }
    onDragged: (dx, dy) => window.moveBeatPopup(dx, dy)

    // Built with the pop-up; its links and relays come with it.
    BuiltWhenShown {
        shown: layer.window.beatOpen
        x: 0
        y: 24
        width: 800
        height: 396
        part: "BeatPopupPanel.qml"
        partProperties: ({ window: layer.window })
    }
}

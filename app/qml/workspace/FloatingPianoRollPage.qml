import QtQuick

// The floating tool window's piano roll (see FloatingToolWindow.qml), in a file of its own so that the
// piano roll's types are loaded only when the window first shows one.
PianoRollPanel {
    required property FloatingToolWindow window

    objectName: "pianoRollPanel"
    showHeader: false
    onFocusReleased: window.focusKeyScope()
}

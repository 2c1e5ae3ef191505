import QtQuick

// The frame of the sequencer's drop-down lists (the step-count chooser, the pattern list). Open, it holds
// the keyboard: Escape and Return close it, and the keys it does not take go on up to whoever holds the
// keys around it (in the main window's pop-up the window's shortcuts, so Space plays). Closing, by a key,
// a choice or a press elsewhere (`close`), hands the keyboard back to whoever had it before. The wheel
// over the frame is the list's (`wheelMoved`, in pixels, positive to scroll down), never passed on to
// what lies behind it.
Rectangle {
    id: frame

    // Who had the keyboard when the list opened.
    property Item keysBefore: null

    signal wheelMoved(real dy)
    signal done()

    radius: 4
    color: Theme.border
    border.width: 1
    border.color: Theme.surface

    Keys.onEscapePressed: close()
    Keys.onReturnPressed: close()
    Keys.onEnterPressed: close()

    // Beneath the entries, whose own areas take no wheel.
    MouseArea {
        objectName: "listWheel"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => {
            const notches = wheel.pixelDelta.y !== 0 ? 0 : wheel.angleDelta.y / 120
            frame.wheelMoved(wheel.pixelDelta.y !== 0 ? -wheel.pixelDelta.y : -notches * 75)
        }
    }

    Component.onCompleted: {
        keysBefore = Window.activeFocusItem
        forceActiveFocus(Qt.PopupFocusReason)
    }

    function close() {
        if (activeFocus) {
            focus = false
            if (keysBefore)
                keysBefore.forceActiveFocus(Qt.PopupFocusReason)
        }
        done()
    }
}

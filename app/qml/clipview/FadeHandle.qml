import QtQuick

// The handle that drags one fade's length, centred on the fade region's inner end. It reports
// the pointer in window coordinates, so the arithmetic holds while the handle follows the drag;
// the drag state lives in the overlay and survives the handle.
MouseArea {
    id: handle

    property int edge: -1               // −1 the fade-in, +1 the fade-out
    property bool dragged: false        // this handle's drag is in flight

    signal dragBegun(real windowX)
    signal dragMoved(real windowX)
    signal dragEnded()
    signal dragAbandoned()

    width: 10
    height: 10
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    cursorShape: Qt.SizeHorCursor

    function windowX(mouse) { return handle.mapToItem(null, mouse.x, mouse.y).x }

    onPressed: (mouse) => {
        if (mouse.button === Qt.LeftButton)
            dragBegun(windowX(mouse))
    }
    onPositionChanged: (mouse) => {
        if (pressed && dragged)
            dragMoved(windowX(mouse))
    }
    // Any button's release ends the drag; the later release of another button finds none.
    onReleased: {
        if (dragged)
            dragEnded()
    }
    onCanceled: {
        if (dragged)
            dragAbandoned()
    }

    HandleDot {
        active: handle.dragged
        opacity: handle.dragged ? 1 : 0.85
    }
}

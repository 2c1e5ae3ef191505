import QtQuick

// A window's title bar's drag area: a press of any button that moves 4 px or more along either axis
// starts moving the window (`started`, which the application hands to the window system); while that
// drag lasts it reports the pointer's offset from the press (`moved`) and, on release, its end. Lies
// beneath the bar's controls, so only a press on an empty part of the bar reaches it.
MouseArea {
    id: area

    property real pressX: 0
    property real pressY: 0
    property bool dragging: false

    signal started()
    signal moved(real dx, real dy)
    signal ended()

    acceptedButtons: Qt.AllButtons
    onPressed: (mouse) => {
        pressX = mouse.x
        pressY = mouse.y
        dragging = false
    }
    onPositionChanged: (mouse) => {
        if (!pressed)
            return
        if (!dragging && Math.max(Math.abs(mouse.x - pressX), Math.abs(mouse.y - pressY)) >= 4) {
            dragging = true
            started()
        }
        if (dragging)
            moved(mouse.x - pressX, mouse.y - pressY)
    }
    onReleased: {
        if (!dragging)
            return
        dragging = false
        ended()
    }
}

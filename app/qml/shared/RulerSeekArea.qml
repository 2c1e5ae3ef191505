import QtQuick

// The time ruler's seek input: a left press, the drag that follows and the release each ask
// for a seek at the pointer; the drag at most once per 33 ms tick, at the pointer's position at
// the tick. Other buttons pass through untouched.
MouseArea {
    id: area

    property bool seeking: false      // the left button, pressed here, is held
    property bool seekPending: false  // a drag seek waits for the timer

    signal seekRequested(real pointerX)

    acceptedButtons: Qt.LeftButton

    onPressed: (mouse) => {
        seeking = true
        seekRequested(mouse.x)
    }
    onPositionChanged: {
        if (!seeking || seekPending)
            return
        seekPending = true
        seekTimer.start()
    }
    onReleased: (mouse) => {
        seeking = false
        seekRequested(mouse.x)
    }
    onCanceled: {
        seeking = false
        seekRequested(mouseX)
    }

    // Still fires once after a release when a drag seek was pending.
    Timer {
        id: seekTimer
        interval: 33
        repeat: true
        onTriggered: {
            stop()
            area.seekPending = false
            area.seekRequested(area.mouseX)
        }
    }
}

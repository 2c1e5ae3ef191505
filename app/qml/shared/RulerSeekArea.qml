import QtQuick

// The time ruler's seek input: a left press seeks at the pointer, the drag that follows at most
// once per 33 ms tick (at the pointer's position at the tick), and the release where the drag
// ends. No place is sought twice in a row: a release where the last seek went (a click, or a
// drag that came to rest) seeks nothing more, since each seek while playing starts the sound
// there again. Other buttons pass through untouched.
MouseArea {
    id: area

    property bool seeking: false      // the left button, pressed here, is held
    property bool seekPending: false  // a drag seek waits for the timer
    property real soughtX: NaN        // where the last seek of this press went

    signal seekRequested(real pointerX)

    function seekOnce(pointerX: real) {
        if (pointerX === soughtX)
            return
        soughtX = pointerX
        seekRequested(pointerX)
    }
    function finish(pointerX: real) {
        seeking = false
        seekTimer.stop()
        seekPending = false
        seekOnce(pointerX)
    }

    acceptedButtons: Qt.LeftButton

    onPressed: (mouse) => {
        seeking = true
        soughtX = NaN
        seekOnce(mouse.x)
    }
    onPositionChanged: {
        if (!seeking || seekPending)
            return
        seekPending = true
        seekTimer.start()
    }
    onReleased: (mouse) => finish(mouse.x)
    onCanceled: finish(mouseX)

    Timer {
        id: seekTimer
        interval: 33
        repeat: true
        onTriggered: {
            stop()
            area.seekPending = false
            area.seekOnce(area.mouseX)
        }
    }
}

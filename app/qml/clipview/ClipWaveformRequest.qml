import QtQuick

// The clip view's requests for its waveform image, raised on `TimelineMetrics.requestWaveform`
// for the renderer. A wanted request waits while it cannot go (`possible` false: a drag in
// flight, a hidden view) and goes as soon as it can; the wants of one event-loop turn go as one
// request with the values at the turn's end.
QtObject {
    id: request

    property int clipId: 0
    property real width: 0              // the image's size
    property real height: 0
    property real gainDb: 0
    property real fadeInWidth: 0        // pixels
    property real fadeOutWidth: 0
    property bool possible: true

    property bool wanted: false

    function want() {
        wanted = true
        queue()
    }

    // A timer of its own rather than Qt.callLater, whose delayed call outlives a view removed in
    // the same turn.
    function queue() {
        if (wanted && possible)
            timer.start()
    }

    function send() {
        if (!wanted || !possible)
            return
        wanted = false
        TimelineMetrics.requestWaveform(clipId, width, 0, 0, height, Math.pow(10, gainDb / 20), fadeInWidth, fadeOutWidth)
    }

    onPossibleChanged: queue()

    property Timer timer: Timer {
        interval: 0
        onTriggered: request.send()
    }
}

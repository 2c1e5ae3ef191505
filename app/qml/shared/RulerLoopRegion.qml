import QtQuick
import "Num.js" as Num

// The loop range as a band over the ruler's bars, while looping is on. A left drag near the
// start or end edge (within 5 px) moves that edge; anywhere else it moves the whole range,
// keeping its length and the song's bounds. Each move reports the new range in song beats;
// the band itself changes only when the ruler's user writes the range back.
RoundedTopRect {
    id: region

    // From the ruler:
    property real loopStart: 0
    property real loopEnd: 16
    property real beatWidth: 40
    property real scrollX: 0
    property real rulerHeight: 30
    property real songBeats: 128

    property int dragMode: 0    // 0 none, 1 the start edge, 2 the end edge, 3 the whole range
    property real dragAnchor: 0 // beats; follows the pointer while the whole range moves

    signal rangeDragged(real start, real end)

    // A range that is empty or reversed still shows, as a thin mark at its start.
    x: Num.f32(loopStart * beatWidth - scrollX)
    width: Math.max(Num.f32((loopEnd - loopStart) * beatWidth), 2)
    height: rulerHeight
    radius: 6
    borderWidth: 1
    borderColor: Theme.accent

    function beatAt(pointerX: real): real {
        return Math.max(Num.f32((region.x + pointerX + scrollX) / beatWidth), 0)
    }

    function press(p: real) {
        const tolerance = 5 / beatWidth
        if (Math.abs(p - loopStart) <= tolerance)
            dragMode = 1
        else if (Math.abs(p - loopEnd) <= tolerance)
            dragMode = 2
        else
            dragMode = 3
        dragAnchor = p
    }

    function move(p: real) {
        if (dragMode === 1) {
            rangeDragged(Math.max(Math.min(Num.f32(loopEnd - 0.01), p), 0), loopEnd)
        } else if (dragMode === 2) {
            rangeDragged(loopStart, Math.max(Num.f32(loopStart + 0.01), p))
        } else if (dragMode === 3) {
            const length = Num.f32(loopEnd - loopStart)
            const limit = Num.f32(songBeats - length)
            const start = Math.max(Math.min(limit, Num.f32(loopStart + (p - dragAnchor))), 0)
            rangeDragged(start, Num.f32(start + length))
            dragAnchor = p
        }
    }

    MouseArea {
        objectName: "loopArea"
        width: region.width
        height: region.rulerHeight
        acceptedButtons: Qt.AllButtons
        cursorShape: Qt.PointingHandCursor
        onPressed: (mouse) => {
            if (mouse.button === Qt.LeftButton)
                region.press(region.beatAt(mouse.x))
        }
        onPositionChanged: (mouse) => region.move(region.beatAt(mouse.x))
        onReleased: region.dragMode = 0
        // A gesture taken away mid-drag ends the drag too, so later moves drag nothing.
        onCanceled: region.dragMode = 0
    }
}

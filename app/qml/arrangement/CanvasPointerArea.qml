import QtQuick
import "Num.js" as Num
import "ClipDrags.js" as ClipDrags
import "WheelUnits.js" as WheelUnits

// The canvas's own pointer gestures, on whatever the clips and the ruler leave: Ctrl + left drag
// draws a marquee, the draw tool drags out a MIDI clip, Shift + click with the select tool pastes,
// a middle drag pans, and the wheel asks the application to scroll or zoom. It reads the canvas's view
// through the properties the canvas binds, keeps the gesture's state and raises the canvas's requests.
MouseArea {
    id: area

    // The canvas's view, bound by it.
    property int tool: 0
    property real scrollX: 0
    property real scrollY: 0
    property real maxScrollX: 0
    property real maxScrollY: 0
    property real lanesLeft: 0
    property real pxPerBeat: 40
    property real rowHeight: 64

    // The gesture's state.
    property bool leftPressed: false
    property bool panning: false
    property bool drawing: false
    property real panStartX: 0
    property real panStartY: 0
    property real panStartScrollX: 0
    property real panStartScrollY: 0
    property real drawStartBeat: 0
    property int drawTrack: -1

    // The canvas's requests.
    signal canvasPressed()
    signal selectionCleared()
    signal panned(real scrollX, real scrollY)
    signal selectClipsInRect(real startBeat, real endBeat, real firstTrack, real lastTrack)
    signal pasteClip(real beat, int track)
    signal addMidiClip(real startBeat, int track, real length)
    signal timelineWheel(real dx, real dy, real x, bool ctrl, bool shift, bool alt, real y)

    acceptedButtons: Qt.LeftButton | Qt.MiddleButton

    function beatAt(x: real): real { return Num.f32((x + scrollX - lanesLeft) / pxPerBeat) }
    function trackAt(y: real): int { return Num.toInt(Math.floor((y + scrollY - 25) / rowHeight)) }
    // clamp(v, 0, limit) with the upper bound first, so a negative limit gives 0.
    function clampScroll(v: real, limit: real): real { return Math.max(Math.min(v, limit), 0) }

    function panStep(x: real, y: real) {
        if (!panning)
            return
        panned(clampScroll(panStartScrollX - (x - panStartX), maxScrollX),
               clampScroll(panStartScrollY - (y - panStartY), maxScrollY))
    }

    function leftDown(mouse) {
        const d = ArrangementDrag
        leftPressed = true
        canvasPressed()
        if (mouse.modifiers & Qt.ControlModifier) {
            d.marqueeActive = true
            d.marqueeX0 = d.marqueeX1 = Num.f32(mouse.x + scrollX)
            d.marqueeY0 = d.marqueeY1 = Num.f32(mouse.y + scrollY)
        } else if (tool === 4) {
            drawing = true
            drawStartBeat = beatAt(mouse.x)
            drawTrack = Math.max(trackAt(mouse.y), 0)
        } else {
            selectionCleared()
        }
    }

    function leftUp(mouse) {
        const d = ArrangementDrag
        leftPressed = false
        const shiftHeld = (mouse.modifiers & Qt.ShiftModifier) !== 0
        if (drawing) {
            drawing = false
            selectionCleared()
            const track = drawTrack
            if (track < 0)
                return
            const end = beatAt(mouse.x)
            const start = Math.min(drawStartBeat, end)
            if (start >= 0) {
                drawTrack = -1
                addMidiClip(start, track, Math.max(Num.f32(Math.abs(end - drawStartBeat)), 0.25))
            }
            return
        }
        if (d.marqueeActive) {
            d.marqueeActive = false
            if (ClipDrags.marqueeHasArea(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1)) {
                const r = ClipDrags.marqueeRange(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1, pxPerBeat,
                                                 25, rowHeight)
                selectClipsInRect(r.beat0, r.beat1, r.row0, r.row1)
                return
            }
        }
        // A click: with the select tool and Shift, paste where it was.
        if (tool === 0 && shiftHeld && trackAt(mouse.y) >= 0)
            pasteClip(Math.max(beatAt(mouse.x), 0), trackAt(mouse.y))
    }

    onPressed: (mouse) => {
        if (mouse.button === Qt.LeftButton) {
            leftDown(mouse)
        } else if (mouse.button === Qt.MiddleButton) {
            panning = true
            panStartX = mouse.x
            panStartY = mouse.y
            panStartScrollX = scrollX
            panStartScrollY = scrollY
        }
    }
    onReleased: (mouse) => {
        if (mouse.button === Qt.LeftButton && leftPressed) {
            leftUp(mouse)
        } else if (mouse.button === Qt.MiddleButton) {
            panning = false
        }
    }
    onPositionChanged: (mouse) => {
        const d = ArrangementDrag
        if (d.marqueeActive) {
            d.marqueeX1 = Num.f32(mouse.x + scrollX)
            d.marqueeY1 = Num.f32(mouse.y + scrollY)
            return
        }
        panStep(mouse.x, mouse.y)
    }
    // A gesture taken away ends: the next press starts afresh (a drawing too).
    onCanceled: {
        ArrangementDrag.marqueeActive = false
        leftPressed = false
        panning = false
        drawing = false
    }
    onWheel: (wheel) => {
        // The handler counts 10 per wheel notch (zoom e^(0.02 × 10) a notch, scroll 25 px).
        const units = WheelUnits.of(wheel)
        const dx = units.dx
        const dy = units.dy
        const alt = (wheel.modifiers & Qt.AltModifier) !== 0
        const ctrl = (wheel.modifiers & Qt.ControlModifier) !== 0 || (panning && !alt)
        timelineWheel(dx, dy, wheel.x, ctrl, (wheel.modifiers & Qt.ShiftModifier) !== 0, alt, wheel.y)
        wheel.accepted = true
    }
}

import QtQuick
import "Num.js" as Num
import "ClipDrags.js" as ClipDrags
import "WheelUnits.js" as WheelUnits

// The canvas's own pointer gestures, on whatever the clips and the ruler leave: Ctrl + left drag
// draws a marquee, the draw tool drags out a MIDI clip, Shift + click with the select tool pastes,
// a middle drag pans, and the wheel asks the application to scroll or zoom. It writes the canvas's
// gesture state and raises the canvas's requests.
MouseArea {
    id: area

    property Item canvas: null

    acceptedButtons: Qt.LeftButton | Qt.MiddleButton

    function beatAt(x: real): real { return Num.f32((x + canvas.scrollX - canvas.lanesLeft) / canvas.pxPerBeat) }
    function trackAt(y: real): int { return Num.toInt(Math.floor((y + canvas.scrollY - 25) / canvas.rowHeight)) }
    // clamp(v, 0, limit) with the upper bound first, so a negative limit gives 0.
    function clampScroll(v: real, limit: real): real { return Math.max(Math.min(v, limit), 0) }

    function panStep(x: real, y: real) {
        if (!canvas.panning)
            return
        canvas.scrollX = clampScroll(canvas.panStartScrollX - (x - canvas.panStartX), canvas.maxScrollX)
        canvas.scrollY = clampScroll(canvas.panStartScrollY - (y - canvas.panStartY), canvas.maxScrollY)
    }

    function leftDown(mouse) {
        const d = ArrangementDrag
        canvas.leftPressed = true
        canvas.canvasPressed()
        if (mouse.modifiers & Qt.ControlModifier) {
            d.marqueeActive = true
            d.marqueeX0 = d.marqueeX1 = Num.f32(mouse.x + canvas.scrollX)
            d.marqueeY0 = d.marqueeY1 = Num.f32(mouse.y + canvas.scrollY)
        } else if (canvas.tool === 4) {
            canvas.drawing = true
            canvas.drawStartBeat = beatAt(mouse.x)
            canvas.drawTrack = Math.max(trackAt(mouse.y), 0)
        } else {
            canvas.selectedClip = -1
        }
    }

    function leftUp(mouse) {
        const d = ArrangementDrag
        canvas.leftPressed = false
        canvas.shiftHeld = (mouse.modifiers & Qt.ShiftModifier) !== 0
        if (canvas.drawing) {
            canvas.drawing = false
            canvas.selectedClip = -1
            const track = canvas.drawTrack
            if (track < 0)
                return
            const end = beatAt(mouse.x)
            const start = Math.min(canvas.drawStartBeat, end)
            if (start >= 0) {
                canvas.drawTrack = -1
                canvas.addMidiClip(start, track, Math.max(Num.f32(Math.abs(end - canvas.drawStartBeat)), 0.25))
            }
            return
        }
        if (d.marqueeActive) {
            d.marqueeActive = false
            if (ClipDrags.marqueeHasArea(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1)) {
                const r = ClipDrags.marqueeRange(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1, canvas.pxPerBeat,
                                                 25, canvas.rowHeight)
                canvas.selectClipsInRect(r.beat0, r.beat1, r.row0, r.row1)
                return
            }
        }
        // A click: with the select tool and Shift, paste where it was.
        if (canvas.tool === 0 && canvas.shiftHeld && trackAt(mouse.y) >= 0)
            canvas.pasteClip(Math.max(beatAt(mouse.x), 0), trackAt(mouse.y))
    }

    onPressed: (mouse) => {
        if (mouse.button === Qt.LeftButton) {
            leftDown(mouse)
        } else if (mouse.button === Qt.MiddleButton) {
            canvas.middlePressed = true
            canvas.panning = true
            canvas.panStartX = mouse.x
            canvas.panStartY = mouse.y
            canvas.panStartScrollX = canvas.scrollX
            canvas.panStartScrollY = canvas.scrollY
        }
    }
    onReleased: (mouse) => {
        if (mouse.button === Qt.LeftButton && canvas.leftPressed) {
            leftUp(mouse)
        } else if (mouse.button === Qt.MiddleButton) {
            canvas.middlePressed = false
            canvas.panning = false
        }
    }
    onPositionChanged: (mouse) => {
        const d = ArrangementDrag
        if (d.marqueeActive) {
            d.marqueeX1 = Num.f32(mouse.x + canvas.scrollX)
            d.marqueeY1 = Num.f32(mouse.y + canvas.scrollY)
            return
        }
        panStep(mouse.x, mouse.y)
    }
    // A gesture taken away ends: the next press starts afresh (a drawing too).
    onCanceled: {
        ArrangementDrag.marqueeActive = false
        canvas.leftPressed = false
        canvas.middlePressed = false
        canvas.panning = false
        canvas.drawing = false
    }
    onWheel: (wheel) => {
        // The handler counts 10 per wheel notch (zoom e^(0.02 × 10) a notch, scroll 25 px).
        const units = WheelUnits.of(wheel)
        const dx = units.dx
        const dy = units.dy
        const alt = (wheel.modifiers & Qt.AltModifier) !== 0
        const ctrl = (wheel.modifiers & Qt.ControlModifier) !== 0 || (canvas.middlePressed && !alt)
        canvas.timelineWheel(dx, dy, wheel.x, ctrl, (wheel.modifiers & Qt.ShiftModifier) !== 0, alt, wheel.y)
        wheel.accepted = true
    }
}

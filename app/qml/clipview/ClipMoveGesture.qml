import QtQml
import "ClipDrags.js" as ClipDrags

// The select tool's move and marquee, both kept in `ArrangementDrag` (one per window): a press
// away from the edges copies the clip for the arrangement's ghost and becomes a move once the
// pointer has travelled more than 3 px; Ctrl + press draws a marquee in content coordinates.
QtObject {
    property bool movePending: false
    property bool ownsMarquee: false    // this clip started the marquee in flight

    // The pressed clip, as its view has it.
    function begin(clip: var, windowPoint: point) {
        const d = ArrangementDrag
        d.dragClipId = clip.clipId
        d.dragClipName = clip.clipName
        d.startBeat = clip.start
        d.originTrack = clip.trackIndex
        d.dragClipLength = clip.length
        d.dragClipColor = clip.colorIndex
        d.dragClipThemeGreen = clip.isMidi
        d.pixelsPerBeat = clip.pixelsPerBeat
        d.rowHeight = clip.rowHeight
        d.trackCount = clip.trackCount
        d.originX = windowPoint.x
        d.originY = windowPoint.y
        d.pointerX = windowPoint.x
        d.pointerY = windowPoint.y
        movePending = true
    }

    function follow(windowPoint: point) {
        const d = ArrangementDrag
        d.pointerX = windowPoint.x
        d.pointerY = windowPoint.y
        if (!d.dragging && (Math.abs(d.deltaX) > 3 || Math.abs(d.deltaY) > 3))
            d.dragging = true
    }

    // The landing place { track, start } when the press became a move released over the lanes on
    // screen, else null: a clip let go over another panel stays where it was, not under that panel.
    function finish(): var {
        movePending = false
        const d = ArrangementDrag
        const landing = d.dragging && TimelineMetrics.contains(d.pointerX, d.pointerY)
                ? { track: d.targetTrack, start: d.targetBeatSnapped } : null
        d.resetDrag()
        return landing
    }

    function cancel() {
        movePending = false
        ArrangementDrag.resetDrag()
    }

    function beginMarquee(contentPoint: point) {
        ownsMarquee = true
        const d = ArrangementDrag
        d.marqueeActive = true
        d.marqueeX0 = contentPoint.x
        d.marqueeY0 = contentPoint.y
        d.marqueeX1 = contentPoint.x
        d.marqueeY1 = contentPoint.y
    }

    function followMarquee(contentPoint: point) {
        ArrangementDrag.marqueeX1 = contentPoint.x
        ArrangementDrag.marqueeY1 = contentPoint.y
    }

    // Whether the marquee ended with an area to select.
    function finishMarquee(): bool {
        ownsMarquee = false
        const d = ArrangementDrag
        d.marqueeActive = false
        return ClipDrags.marqueeHasArea(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1)
    }

    function cancelMarquee() {
        ownsMarquee = false
        ArrangementDrag.marqueeActive = false
    }
}

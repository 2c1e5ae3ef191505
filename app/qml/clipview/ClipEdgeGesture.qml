import QtQml
import "ClipDrags.js" as ClipDrags

// An edge drag of the select tool: from the press within 7 px of an edge to the release, the
// start and length the clip shows while its edge follows the pointer.
QtObject {
    property bool resizing: false
    property int resizeEdge: 0          // −1 left, 1 right, 0 none
    property real resizePressX: 0       // window x of the press
    property real resizeOriginStart: 0
    property real resizeOriginLength: 0
    property real previewStart: 0
    property real previewLength: 0

    function begin(edge: int, windowX: real, start: real, length: real) {
        resizeEdge = edge
        resizePressX = windowX
        resizeOriginStart = start
        resizeOriginLength = length
        previewLength = length
        previewStart = start
        resizing = true
    }

    function follow(windowX: real, pixelsPerBeat: real) {
        const r = ClipDrags.edgeDrag(resizeEdge, windowX - resizePressX, pixelsPerBeat, ArrangementDrag.snap,
                                     resizeOriginStart, resizeOriginLength)
        previewStart = r.start
        previewLength = r.length
    }

    // The edge that was dragged, or 0 when none was.
    function finish(): int {
        if (!resizing)
            return 0
        resizing = false
        const edge = resizeEdge
        resizeEdge = 0
        return edge
    }

    function cancel() {
        resizing = false
        resizeEdge = 0
    }
}

.pragma library

// The sample view's pointer rules. A press in the marker band (the top 10 px) grabs the nearer marker
// (the start one on a tie); a drag moves the grabbed marker, kept 0.002 of the width from the other
// and within 0 … 1, or asks for the position with no marker grabbed; a click below the band asks for
// the position; a double click puts the grabbed marker back at its edge.

var kMarkerBand = 10
var kMinimumGap = 0.002

function clamp01(v) { return Math.max(0, Math.min(1, v)) }

function fraction(x, width) { return clamp01(x / width) }

function grab(x, y, width, startMarker, endMarker) {
    if (!(y <= kMarkerBand)) return 0
    const p = x / width
    return Math.abs(p - endMarker) < Math.abs(p - startMarker) ? 2 : 1
}

function drag(view, x) {
    const pos = fraction(x, view.width)
    if (view.dragMarker === 1) {
        const limit = view.endMarker - kMinimumGap
        view.startMarkerEdited(clamp01(isNaN(limit) ? pos : Math.min(pos, limit)))
    } else if (view.dragMarker === 2) {
        const limit = view.startMarker + kMinimumGap
        view.endMarkerEdited(clamp01(isNaN(limit) ? pos : Math.max(pos, limit)))
    } else {
        view.positionRequested(pos)
    }
}

function click(view, x) {
    if (view.dragMarker === 0) view.positionRequested(fraction(x, view.width))
}

function reset(view) {
    if (view.dragMarker === 1) view.startMarkerEdited(0)
    else if (view.dragMarker === 2) view.endMarkerEdited(1)
}

.pragma library
.import "Num.js" as Num

// The arithmetic of drops: window points to beats and tracks, and rectangle tests. Worked out in
// double precision; the callers store the results as 32-bit floats.

// Whether (x, y) lies in the rectangle, edges included; a NaN coordinate lies nowhere.
function inside(x, y, left, top, width, height) {
    return x >= left && x <= left + width && y >= top && y <= top + height
}

// The beat `offset` pixels right of beat 0, never before it. A zero zoom gives no finite beat, and 0
// stands for it: nothing can be placed at an infinite beat.
function beatAt(offset, pixelsPerBeat) {
    return atOrAfterZero(offset / pixelsPerBeat)
}

// The same on the half-beat grid, halves rounded away from zero: 2.74 beats gives 2.5, 2.75 gives 3.
function halfBeatAt(offset, pixelsPerBeat) {
    return atOrAfterZero(Num.round(2 * offset / pixelsPerBeat) / 2)
}

function atOrAfterZero(beat) {
    return Number.isFinite(beat) && beat > 0 ? beat : 0
}

// The track row `offset` pixels below the first row's top, held to the tracks there are (0 without
// any). The float is converted explicitly: NaN gives 0, infinities saturate.
function trackAt(offset, rowHeight, trackCount) {
    const row = Num.toInt(Math.floor(offset / rowHeight))
    return Math.max(Math.min(row, Math.max(trackCount - 1, 0)), 0)
}

.pragma library
.import "Num.js" as Num
// The arithmetic of the clip view's drags. Every drag works from the travel since its press, so a
// press off a handle's centre never makes the value jump; with snapping on, the travel (not the
// result) is taken to the nearest whole beat or dB. Results are stored as 32-bit floats.

// The shortest length an edge drag leaves, in beats.
var minimumClipLength = 0.0625

// min and max that ignore a NaN operand and return the other one.
function minOf(a, b) {
    return a !== a ? b : b !== b ? a : Math.min(a, b)
}

function maxOf(a, b) {
    return a !== a ? b : b !== b ? a : Math.max(a, b)
}

function travel(pixels, pixelsPerUnit, snap) {
    const units = pixels / pixelsPerUnit
    return snap ? Num.round(units) : units
}

// The start and length an edge drag shows. The left edge never passes beat 0 nor comes closer
// than the shortest length to the right edge, and the right edge stays where it was; the right
// edge only changes the length.
function edgeDrag(edge, travelPx, pixelsPerBeat, snap, originStart, originLength) {
    let d = travel(travelPx, pixelsPerBeat, snap)
    if (edge < 1) {
        d = Math.min(d, originLength - minimumClipLength)
        d = Math.max(d, -Math.max(originStart, 0))
        return {
            start: Math.max(Num.f32(originStart + d), 0),
            length: Math.max(Num.f32(originLength - d), minimumClipLength),
        }
    }
    return { start: originStart, length: Math.max(Num.f32(originLength + d), minimumClipLength) }
}

// A fade's new length in beats: dragging the fade-in handle right or the fade-out handle left
// lengthens it; never below 0 nor above half the clip.
function fadeLength(edge, travelPx, pixelsPerBeat, snap, startFade, clipLength) {
    const d = travel(travelPx, pixelsPerBeat, snap)
    const v = Num.f32(edge < 0 ? startFade + d : startFade - d)
    return maxOf(v !== v ? clipLength * 0.5 : Math.min(clipLength * 0.5, v), 0)
}

// The gain a vertical drag gives: 1.5 px up adds 1 dB, held within −24 … +12 dB.
function gainValue(travelPy, snap, startGain) {
    const v = Num.f32(startGain + travel(travelPy, -1.5, snap))
    return Math.max(v !== v ? 12 : Math.min(v, 12), -24)
}

// "6 dB", "-3.5 dB": one decimal at most, with the locale's decimal separator.
function gainText(gain, decimalPoint) {
    const tenths = Num.round(gain * 10)
    const text = String(Number((tenths / 10).toFixed(1)))
    return text.replace(".", decimalPoint) + " dB"
}

// Whether a marquee's two corners, in content coordinates, span anything to select.
function marqueeHasArea(x0, y0, x1, y1) {
    return Math.abs(x1 - x0) >= 1e-6 || Math.abs(y1 - y0) >= 1e-6
}

// The beats and rows a marquee spans, from its two corners in content coordinates; `rowsTop` is
// where the first track row starts.
function marqueeRange(x0, y0, x1, y1, pixelsPerBeat, rowsTop, rowHeight) {
    return {
        beat0: Math.max(Num.f32(Math.min(x0, x1) / pixelsPerBeat), 0),
        beat1: Num.f32(Math.max(x0, x1) / pixelsPerBeat),
        row0: Math.max(Math.floor((Math.min(y0, y1) - rowsTop) / rowHeight), 0),
        row1: Math.floor((Math.max(y0, y1) - rowsTop) / rowHeight),
    }
}

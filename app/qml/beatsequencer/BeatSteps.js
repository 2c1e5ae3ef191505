.pragma library
// The step grid's arithmetic: lane width, where the lanes start, which cell a pointer is over, and
// the panel's hover row. Lengths in logical pixels; a column and a row are both 30 px.

function laneWidth(stepCount) {
    const n = Math.max(stepCount, 0)
    return 28 * n + 2 * Math.max(n - 1, 0)
}

// Centred in the grid while the lanes fit; from the left edge (the grid scrolls) once they do not.
function lanesX(contentWidth, stepCount) {
    return Math.max((contentWidth - laneWidth(stepCount)) / 2, 0)
}

// The lanes' scroll that shows the playing step: unchanged while its cell is in sight, else the step at
// the view's left edge (a page on), within 0 … `maxScroll`. No step playing moves nothing.
function followScroll(scrollX, viewWidth, lanesLeft, step, maxScroll) {
    if (step < 0)
        return scrollX
    const left = lanesLeft + 30 * step
    if (left >= scrollX && left + 28 <= scrollX + viewWidth)
        return scrollX
    return Math.min(Math.max(left, 0), Math.max(maxScroll, 0))
}

// The cell under (x, y) of the lanes' area: { valid, row, column, flat }. The stride is the number of
// steps a row holds in the flat list, so a press never reaches into another row.
function cellAt(x, y, lanesLeft, rowCount, stepCount, stride) {
    const row = Math.floor((y - 33) / 30)
    const column = Math.floor((x - lanesLeft) / 30)
    const valid = row >= 0 && row < rowCount && column >= 0 && column < stepCount && column < stride
    let flat = stride * row + column
    flat = flat > 2147483647 ? 2147483647 : (flat < -2147483648 ? -2147483648 : Math.trunc(flat))
    return { valid: valid, row: row, column: column, flat: flat }
}

// The row under a drag pointer (px, py) in window coordinates, or -1: the rows' band runs from 33
// below the lists' top to the last row's bottom, across from the track list's left edge to the grid's
// right edge. Rows scrolled up by `scroll` are hit where they are shown, and only within the `shown`
// height of the band that the lists show (no limit when it is not given).
function hoverRow(px, py, listX, gridX, gridY, gridWidth, rowCount, scroll, shown) {
    const up = scroll || 0
    const visible = shown === undefined ? Infinity : shown
    const inside = px >= listX && px <= gridX + gridWidth
    const r = Math.floor((py - gridY - 33 + up) / 30)
    if (inside && py >= gridY + 33 && py <= gridY + 33 + 30 * rowCount - up && py < gridY + 33 + visible
            && r >= 0 && r < rowCount)
        return r
    return -1
}

// The scroll of rows (30 px each) that keeps `y` within 0 … the part of them a band `shown` high hides.
function rowsScrollWithin(y, rowCount, shown) {
    return Math.min(Math.max(y, 0), Math.max(30 * rowCount - shown, 0))
}

function range(n) {
    const out = []
    for (let i = 0; i < n; ++i)
        out.push(i)
    return out
}

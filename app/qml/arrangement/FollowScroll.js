.pragma library
// Keeping the playhead in view while the song plays: the scroll that brings a playhead past 88 % of
// the visible width back to 88 %, or one left of 12 % to 12 %, never below 0 nor past the largest
// scroll; in between the view stays where it is. Positions are content pixels.

function next(playheadX, scrollX, viewWidth, maxScrollX) {
    const margin = 0.12 * viewWidth
    let scroll = scrollX
    if (playheadX > scrollX + viewWidth - margin)
        scroll = Math.max(playheadX - (viewWidth - margin), 0)
    else if (playheadX < scrollX + margin)
        scroll = Math.max(playheadX - margin, 0)
    else
        return scrollX
    return Math.min(scroll, Math.max(maxScrollX, 0))
}

.pragma library
// Text that can be read on what it is drawn on: the contrast of two colours by their relative luminance
// (1 … 21), and a colour moved only as far as it must go for its text to stand a contrast.

function luminance(c) {
    const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
}

function ratio(a, b) {
    const la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// `fg` where it stands `least`:1 on `bg`; else the first mix of it toward `toward` (in tenths) that does,
// `toward` itself at worst. A track's colour stays its hue wherever it can be read.
function readable(fg, bg, toward, least) {
    for (let t = 0; t <= 10; ++t) {
        const k = t / 10
        const c = Qt.rgba(fg.r + (toward.r - fg.r) * k, fg.g + (toward.g - fg.g) * k, fg.b + (toward.b - fg.b) * k, 1)
        if (ratio(c, bg) >= least)
            return c
    }
    return toward
}

.pragma library
// Colour arithmetic of the clip views. Alphas are held within 0 … 1.

function clamp01(a) {
    return Math.min(Math.max(a, 0), 1)
}

// The HSV value divided by 1 + f; hue, saturation and alpha kept.
function darker(c, f) {
    return Qt.hsva(c.hsvHue, c.hsvSaturation, c.hsvValue / (1 + f), c.a)
}

function withAlpha(c, a) {
    return Qt.rgba(c.r, c.g, c.b, clamp01(a))
}

// The alpha multiplied by 1 − f.
function transparentize(c, f) {
    return Qt.rgba(c.r, c.g, c.b, clamp01(c.a * (1 - f)))
}

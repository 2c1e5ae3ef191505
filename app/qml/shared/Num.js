.pragma library
// The markup's arithmetic: every figure is worked out in double precision and stored as a
// 32-bit float, conversions to int truncate and saturate (NaN gives 0), and rounding takes
// halves away from zero. Math.round takes halves towards +infinity and `int` properties wrap
// modulo 2^32, so components use these wherever a figure depends on them.

// The value as a 32-bit float holds it.
function f32(x) {
    return Math.fround(x)
}

// Truncates towards zero, saturating at the 32-bit limits; NaN gives 0.
function toInt(x) {
    if (x !== x)
        return 0
    if (x >= 2147483647)
        return 2147483647
    if (x <= -2147483648)
        return -2147483648
    return Math.trunc(x)
}

// Rounds to the nearest whole number, halves away from zero (2.5 → 3, −2.5 → −3).
function round(x) {
    const whole = Math.trunc(x)
    return Math.abs(x - whole) >= 0.5 ? whole + Math.sign(x) : whole
}

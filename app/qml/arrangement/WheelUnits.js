.pragma library

// A wheel event in the timeline wheel handler's units: 10 per notch (Qt's angle delta is 120 a notch,
// so it is divided by 12); touchpads give pixels, passed on as they are. The lanes and the track list
// both hand their wheel on in these, so one notch is one and the same step over either.
function of(wheel) {
    const pixels = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
    return {
        dx: pixels ? wheel.pixelDelta.x : wheel.angleDelta.x / 12,
        dy: pixels ? wheel.pixelDelta.y : wheel.angleDelta.y / 12,
    }
}

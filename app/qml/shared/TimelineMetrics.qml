pragma Singleton
import QtQuick

// The arrangement's geometry in window coordinates, published by the workspace every 50 ms.
// A window point over the track area has beat (scrollX + px - x) / pixelsPerBeat and track
// floor((scrollY + py - y) / rowHeight).
QtObject {
    property real y: 0              // top of the track area: canvasY + 25
    property real pixelsPerBeat: 40
    property real rowHeight: 64
    property real rulerHeight: 0    // 25 once published
    property real scrollX: 0
    property real scrollY: 0
    property real x: 0              // left of the arrangement canvas
    property real canvasY: 0        // top of the canvas, ruler included
    property int trackCount: 0
    property real w: 0              // visible width of the track area
    property real h: 0              // visible height of the track area, down from y
    // The open floating windows in window coordinates ({ x, y, width, height, kind }): they stand in
    // front of the window, so the lanes under them are not on screen.
    property var covers: []

    // Whether a window point is over the lanes on screen, the one place where a drag may land a clip.
    function contains(px: real, py: real): bool {
        return px >= x && px <= x + w && py >= y && py <= y + h && coverAt(px, py) < 0
    }

    // The kind of the floating window in front of a window point (0 mixer, 1 sampler, 2 piano roll),
    // -1 where none is.
    function coverAt(px: real, py: real): int {
        const list = covers ?? []
        for (let i = 0; i < list.length; ++i) {
            const c = list[i]
            if (px >= c.x && px <= c.x + c.width && py >= c.y && py <= c.y + c.height)
                return c.kind
        }
        return -1
    }

    // Raised by the clip views; the waveform renderer's handler draws the image. The two spare
    // values are sent as 0 and not read.
    signal requestWaveform(int clipId, real width, real spareA, real spareB, real height,
                           real gain, real fadeIn, real fadeOut)
}

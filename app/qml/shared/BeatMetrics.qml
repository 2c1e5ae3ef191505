pragma Singleton
import QtQuick

// Where the beat pop-up's rows are on screen, in window coordinates. The main window publishes
// it every 50 ms; the drag handlers and the drop router read it, and see the defaults (not
// visible) until the first tick.
QtObject {
    property real x: 0
    property real y: 0
    property real h: 0
    property real rowH: 30
    property real rowsY: 0          // the top of the rows' band (of row 0 when nothing is scrolled)
    property real rowsScroll: 0     // how far the rows are scrolled up inside the band
    property real rowsShown: Infinity  // how much of the band the panel shows
    property int n: 0
    property bool visible: false
    property real w: 0

    // The row under the window point (px, py), or -1. The row band is half-open at the bottom, so
    // a point on the last row's lower edge belongs to no row (there is no row n), and a row scrolled
    // out of the shown band is hit nowhere.
    function rowAt(px: real, py: real): int {
        if (!visible || rowH <= 0 || n <= 0)
            return -1
        if (px < x || px > x + w || py < rowsY || py >= rowsY + Math.min(n * rowH - rowsScroll, rowsShown))
            return -1
        return Math.min(Math.floor((py - rowsY + rowsScroll) / rowH), n - 1)
    }
}

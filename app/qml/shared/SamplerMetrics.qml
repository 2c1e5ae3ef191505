pragma Singleton
import QtQuick

// Where the sampler's drop zone is on screen, in window coordinates. The workspace publishes it
// every 50 ms; `visible` is true only while the panel area shows the sampler.
QtObject {
    property real x: 0
    property real y: 0
    property real h: 0
    property bool visible: false
    property real w: 0

    function contains(px: real, py: real): bool {
        return visible && px >= x && px <= x + w && py >= y && py <= y + h
    }
}

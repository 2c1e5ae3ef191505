pragma Singleton
import QtQuick
import "Num.js" as Num

// The clip being dragged on the arrangement and the marquee rectangle. The clip views and the
// canvas write the press values and the pointer; the targets follow by binding.
QtObject {
    property bool dragging: false
    property int dragClipId: -1
    property int dragClipColor: 0             // palette index
    property real pointerX: 0                 // window coordinates while the button is held
    property real pointerY: 0
    readonly property real deltaX: Num.f32(pointerX - originX)
    readonly property real deltaY: Num.f32(pointerY - originY)
    property bool dragClipThemeGreen: true    // a clip without palette colour: Theme.green, else #00C853
    property real dragClipLength: 4           // beats
    readonly property real targetBeatSnapped: Math.max(0, snap ? Num.round(targetBeat) : targetBeat)
    readonly property int targetTrack: Math.max(Math.min(Num.toInt(originTrack + Num.round(Num.f32(deltaY / rowHeight))),
                                                         trackCount - 1), 0)
    property bool marqueeActive: false
    property real marqueeX0: 0                // content pixels of the track area
    property real marqueeX1: 0
    property real marqueeY0: 0
    property real marqueeY1: 0
    property string dragClipName: ""
    property real startBeat: 0                // at the press
    property int originTrack: 0
    property real pixelsPerBeat: 40
    readonly property real targetBeat: Num.f32(startBeat + deltaX / pixelsPerBeat)
    property real rowHeight: 64
    property bool snap: true                  // whole beats; the workspace copies its own setting in
    property real originX: 0                  // window coordinates of the press
    property real originY: 0
    property int trackCount: 1

    // Ends a clip move: the ghost goes and no clip is the dragged one any more.
    function resetDrag() {
        dragging = false
        dragClipId = -1
        dragClipName = ""
        pointerX = originX
        pointerY = originY
    }
}

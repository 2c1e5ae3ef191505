import QtQuick

// The clip being dragged, drawn where it would land: on a whole beat (while snapping) and a track
// row, 2 px below the row's top. Everything comes from `ArrangementDrag`, which the dragged clip's
// own view fills, and from the canvas's zoom; the ghost takes no pointer input and raises nothing.
ClipView {
    property real zoomX: 1
    property real zoomY: 1

    readonly property var d: ArrangementDrag

    editTool: 0
    interactive: false
    current: true
    clipId: d.dragClipId
    colorIndex: d.dragClipColor
    isMidi: d.dragClipThemeGreen
    length: d.dragClipLength
    clipName: d.dragClipName
    start: d.targetBeatSnapped
    trackIndex: d.targetTrack
    trackCount: d.trackCount
    pixelsPerBeat: zoomX * 40
    rowHeight: zoomY * 64
    rowsTop: 25
    y: d.targetTrack * zoomY * 64 + 25 + 2
}

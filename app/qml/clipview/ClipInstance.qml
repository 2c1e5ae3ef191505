import QtQuick
import Zorvi.arrangement

// A track lane's view of one row of the clip model: a clip view bound to the row, shown only in
// the lane of the clip's own track and only in or near the visible part of the timeline
// (`ClipLayout.nearView`), and drawn only while in sight. Hidden instances keep their bindings.
ClipView {
    id: instance

    required property var model

    property real viewLeft: 0           // lane coordinates
    property real viewWidth: 800
    property bool laneInSight: true

    start: model.start
    clipId: model.id
    colorIndex: model.color
    fadeIn: model.fadeIn
    fadeOut: model.fadeOut
    gainDb: model.gainDb
    beingDragged: ArrangementDrag.dragging && ArrangementDrag.dragClipId === model.id
    isMidi: model.isMidi
    length: model.length
    selected: model.selected
    clipName: model.name
    waveform: model.image
    // From the lane's filter when it has them (a zoom step then runs no arithmetic per clip).
    restX: model.clipX ?? ClipLayout.x(pixelsPerBeat, model.start)
    restWidth: model.clipWidth ?? ClipLayout.width(pixelsPerBeat, model.length)

    // A clip in the margin beyond the view is made but not shown: every shown item is walked by the
    // renderer at every frame, and it draws nothing there. It asks for its waveform once it comes into
    // sight. The current clip, which a gesture may be holding, stays shown anywhere near the view.
    inSight: laneInSight && restX + restWidth > viewLeft && restX < viewLeft + viewWidth
    // The row's own start and length, not an edge drag's preview; a lane's filter tells it.
    visible: (inSight || current)
             && (model.inView ?? (model.track === trackIndex
                                  && ClipLayout.nearView(model.start, model.length, pixelsPerBeat, viewLeft, viewWidth)))
}

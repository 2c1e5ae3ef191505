import QtQuick
import "Num.js" as Num
import "ClipDrags.js" as ClipDrags

// The clip's touch area: turns pointer events into the clip view's gestures, by edit tool. Select
// (0): a press away from the edges may become a move, which only fills `ArrangementDrag` for the
// arrangement's ghost; a press within 7 px of an edge drags that edge; Ctrl + press draws a
// marquee; a double click renames an audio clip (in its name strip) or opens a MIDI clip. Slice
// (1) splits at the pointer, glue (2) glues; the right button opens the clip menu in every tool.
// Each finished gesture raises one signal; the project changes only through them.
MouseArea {
    id: area

    // The clip, as its view has it.
    property int editTool: 0
    property int clipId: 0
    property string clipName: ""
    property real start: 0
    property real length: 4
    property int colorIndex: 0
    property bool isMidi: true
    property int trackIndex: 0
    property int trackCount: 1
    property real pixelsPerBeat: 40     // the clip view's zoom, which the gestures read
    property real rowHeight: 64
    property real rowsTop: 30
    property bool beingDragged: false

    // Gesture state.
    readonly property alias movePending: move.movePending
    readonly property alias resizing: edge.resizing
    readonly property alias resizeEdge: edge.resizeEdge
    readonly property alias previewStart: edge.previewStart
    readonly property alias previewLength: edge.previewLength
    property real sliceX: -100          // the pointer's last x over the clip in the slice tool

    readonly property bool hovered: containsMouse && !beingDragged
    readonly property bool nearLeftEdge: hovered && mouseX <= 7
    readonly property bool nearRightEdge: hovered && mouseX >= width - 7
    readonly property bool nearEdge: nearLeftEdge || nearRightEdge

    // `clicked` is MouseArea's own.
    signal clipClicked(int clipId)
    signal glueRequested(int clipId)
    signal splitRequested(int clipId, real beat)
    signal moved(int clipId, int track, real start)
    signal resized(int clipId, int edge, real length, real start)
    signal marqueeSelected(real beat0, real beat1, real row0, real row1)
    signal openRequested(int clipId)
    signal renameRequested()

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    hoverEnabled: true
    cursorShape: resizing || nearEdge ? Qt.SizeHorCursor
               : editTool === 1 ? Qt.CrossCursor
               : editTool === 0 || editTool === 2 || editTool === 5 ? Qt.PointingHandCursor
               : editTool === 3 ? Qt.SizeHorCursor
               : Qt.BlankCursor

    function windowPoint(mouse) { return area.mapToItem(null, mouse.x, mouse.y) }

    function contentPoint(p) {
        return Qt.point(TimelineMetrics.scrollX + (p.x - TimelineMetrics.x),
                        TimelineMetrics.scrollY + (p.y - TimelineMetrics.canvasY))
    }

    function openMenu(p) {
        ClipMenuState.clipId = clipId
        ClipMenuState.x = p.x
        ClipMenuState.y = p.y
        ClipMenuState.open = true
    }

    function selectPress(mouse, p) {
        if (mouse.modifiers & Qt.ControlModifier) {
            move.beginMarquee(contentPoint(p))
            return
        }
        clipClicked(clipId)
        const side = beingDragged ? 0 : mouse.x <= 7 ? -1 : mouse.x >= width - 7 ? 1 : 0
        if (side !== 0)
            edge.begin(side, p.x, start, length)
        else
            move.begin(area, p)
    }

    function selectMove(p) {
        if (ArrangementDrag.marqueeActive)
            move.followMarquee(contentPoint(p))
        else if (resizing)
            edge.follow(p.x, pixelsPerBeat)
        else if (movePending)
            move.follow(p)
    }

    function release() {
        if (ArrangementDrag.marqueeActive) {
            if (move.finishMarquee()) {
                const d = ArrangementDrag
                const r = ClipDrags.marqueeRange(d.marqueeX0, d.marqueeY0, d.marqueeX1, d.marqueeY1,
                                                 pixelsPerBeat, rowsTop, rowHeight)
                marqueeSelected(r.beat0, r.beat1, r.row0, r.row1)
            }
            return
        }
        if (resizing) {
            const side = edge.finish()
            resized(clipId, side, previewLength, previewStart)
        }
        if (movePending) {
            const landing = move.finish()
            if (landing)
                moved(clipId, landing.track, landing.start)
        }
    }

    function cancel() {
        move.cancelMarquee()
        if (movePending)
            move.cancel()
        edge.cancel()
    }

    property ClipEdgeGesture edgeGesture: ClipEdgeGesture { id: edge }
    property ClipMoveGesture moveGesture: ClipMoveGesture { id: move }

    onPressed: (mouse) => {
        // The keyboard focus stays where it is (the window's shortcuts), except that a rename open in
        // another clip loses it, which keeps the new name.
        const focused = area.Window.activeFocusItem
        if (focused && focused.endsOnClipPress === true)
            focused.focus = false
        const p = windowPoint(mouse)
        if (mouse.button === Qt.RightButton) {
            openMenu(p)
        } else if (editTool === 2) {
            glueRequested(clipId)
        } else if (editTool === 1) {
            const beat = Num.f32(mouse.x / pixelsPerBeat)
            if (beat > 0 && beat < length)
                splitRequested(clipId, beat)
        } else if (editTool === 0) {
            selectPress(mouse, p)
        }
    }
    onPositionChanged: (mouse) => {
        if (editTool === 1)
            sliceX = mouse.x
        else if (editTool === 0 || movePending || resizing || move.ownsMarquee)
            selectMove(windowPoint(mouse))
    }
    // A gesture begun in the select tool ends on its release even when the tool changed meanwhile.
    onReleased: {
        if (editTool === 0 || movePending || resizing || move.ownsMarquee)
            release()
    }
    onCanceled: cancel()
    onDoubleClicked: (mouse) => {
        if (editTool !== 0 || mouse.button !== Qt.LeftButton)
            return
        if (isMidi)
            openRequested(clipId)
        else if (mouse.y <= 18)
            renameRequested()
    }

    // A clip removed in mid-gesture gets no release: leave no ghost and no marquee behind.
    Component.onDestruction: {
        if (movePending)
            move.cancel()
        if (move.ownsMarquee)
            move.cancelMarquee()
    }
}

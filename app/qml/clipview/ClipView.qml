pragma ComponentBehavior: Bound
import QtQuick
import "ClipColors.js" as ClipColors
import Zorvi.arrangement

// One clip on the arrangement: its body in the clip's colour with the name strip, the waveform
// image, the fades and gain line, and the touch area that turns pointer gestures into signals.
// It holds no project data: everything comes in through the properties (a track lane binds them
// to the clip's row, the arrangement's ghost to `ArrangementDrag`), and a finished gesture leaves
// as one signal; the clip shows the result when its row changes.
Rectangle {
    id: clipView

    property int editTool: 0            // 0 select, 1 slice, 2 glue, 3 stretch, 4 draw, 5 erase
    property real start: 0              // beats
    property int clipId: 0
    property int colorIndex: 0          // palette index; 0 is the default colour
    property real fadeIn: 0             // beats
    property real fadeOut: 0
    property real gainDb: 0
    property bool beingDragged: false   // this clip's ghost is being moved
    property bool interactive: true     // false on the ghost
    property bool isMidi: true
    property real length: 4             // beats
    property bool selected: false
    property string clipName: ""
    property real pixelsPerBeat: 40
    property real rowHeight: 64
    property real rowsTop: 30           // the first track row's top in content coordinates
    property bool current: false
    property int trackCount: 1
    property int trackIndex: 0
    property url waveform
    property bool inSight: true         // only then is the waveform image asked for

    signal clicked(int clipId)
    signal glueRequested(int clipId)
    signal fadesChanged(int clipId, real fadeIn, real fadeOut)
    signal gainChanged(int clipId, real gainDb)
    signal moved(int clipId, int track, real start)
    signal renameCommitted(int clipId, string name)
    signal resized(int clipId, int edge, real length, real start)
    signal marqueeSelected(real beat0, real beat1, real row0, real row1)
    signal openRequested(int clipId)
    signal splitRequested(int clipId, real beat)

    readonly property color fillColor: colorIndex !== 0 ? Palettes.colorAt(colorIndex)
                                                        : isMidi ? Theme.green : "#00C853"
    readonly property real outlineWidth: current || selected ? 2 : 1
    readonly property alias hovered: pointer.hovered
    readonly property alias hasWaveform: body.hasWaveform
    readonly property alias nearLeftEdge: pointer.nearLeftEdge
    readonly property alias nearRightEdge: pointer.nearRightEdge
    readonly property alias nearEdge: pointer.nearEdge
    readonly property bool showHandles: !isMidi && editTool === 0 && (current || selected || hovered)
    readonly property bool sliceHover: editTool === 1 && pointer.containsMouse
    readonly property alias movePending: pointer.movePending
    readonly property alias resizing: pointer.resizing
    readonly property alias resizeEdge: pointer.resizeEdge
    readonly property alias previewStart: pointer.previewStart
    readonly property alias previewLength: pointer.previewLength
    readonly property alias sliceX: pointer.sliceX
    property bool renaming: false
    property string renameText: ""
    readonly property real bodyHeight: Math.fround(rowHeight - 18 - outlineWidth)
    readonly property real dimming: beingDragged ? 0.22 : 1

    // The clip's place and width at rest; a lane's filtered rows bring them worked out already.
    property real restX: ClipLayout.x(pixelsPerBeat, start)
    property real restWidth: ClipLayout.width(pixelsPerBeat, length)

    x: resizing && resizeEdge < 0 ? ClipLayout.x(pixelsPerBeat, previewStart) : restX
    width: resizing ? ClipLayout.width(pixelsPerBeat, previewLength) : restWidth
    height: rowHeight
    color: "transparent"
    radius: 1
    border.width: outlineWidth
    border.color: beingDragged ? ClipColors.transparentize(fillColor, 0.72)
                : current || selected ? "#FFFFFF"
                : hovered ? fillColor
                : ClipColors.darker(fillColor, 0.18)

    function finishRename(keep: bool) {
        if (!renaming)
            return
        const text = renameText
        renaming = false
        if (keep && text !== "")
            renameCommitted(clipId, text)
    }

    // The waveform image is drawn with the row's fades and gain: ask again when they change, when
    // the width settles (the request's own width does that) and when the view is made. Never while a drag runs, for MIDI or the ghost.
    ClipWaveformRequest {
        id: waveformRequest
        metrics: TimelineMetrics
        view: clipView                  // its width (less 4), and no request while hidden or 4 px or narrower
        clipId: clipView.clipId
        height: clipView.bodyHeight
        gainDb: handles.shownGain
        fadeInWidth: edges.fadeInWidth
        fadeOutWidth: edges.fadeOutWidth
        possible: !clipView.resizing && !clipView.movePending && !ArrangementDrag.dragging && !clipView.beingDragged
                  && !clipView.isMidi && clipView.interactive && clipView.inSight
    }

    onResizingChanged: waveformRequest.want()
    onFadeInChanged: waveformRequest.want()
    onFadeOutChanged: waveformRequest.want()
    onGainDbChanged: waveformRequest.want()
    Component.onCompleted: waveformRequest.want()

    ClipBody {
        id: body
        anchors.fill: parent
        fillColor: clipView.fillColor
        hovered: clipView.hovered
        outlineWidth: clipView.outlineWidth
        dimming: clipView.dimming
        waveform: clipView.waveform
        isMidi: clipView.isMidi
        clipName: clipView.clipName
        renaming: clipView.renaming

        Repeater {
            model: clipView.renaming ? 1 : 0
            ClipRenameField {
                objectName: "renameField"
                x: 5
                y: 1
                width: clipView.width - 10
                height: clipView.rowHeight - 2
                text: clipView.renameText
                onTextEdited: (text) => clipView.renameText = text
                onFinished: (keep) => clipView.finishRename(keep)
            }
        }
    }

    Rectangle {
        objectName: "separator"
        // Anchored, so a zoom step runs no script here; the figures are those of the 32-bit width.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: clipView.outlineWidth
        anchors.rightMargin: clipView.outlineWidth
        y: 18
        height: 1
        opacity: (clipView.movePending || clipView.resizing ? 1 : clipView.hovered ? 0.85 : 0.55) * clipView.dimming
        color: ClipColors.darker(clipView.fillColor, 0.18)
    }

    Rectangle {
        objectName: "cornerMarker"
        anchors.right: parent.right
        anchors.rightMargin: clipView.outlineWidth + 3
        y: 5
        width: 3
        height: 8
        radius: 1
        opacity: (clipView.movePending || clipView.resizing ? 0.9 : 0.45) * clipView.dimming
        color: Theme.text
    }

    ClipPointerArea {
        id: pointer
        objectName: "touchArea"
        anchors.fill: parent
        enabled: clipView.interactive && !clipView.renaming
        editTool: clipView.editTool
        clipId: clipView.clipId
        clipName: clipView.clipName
        start: clipView.start
        length: clipView.length
        colorIndex: clipView.colorIndex
        isMidi: clipView.isMidi
        trackIndex: clipView.trackIndex
        trackCount: clipView.trackCount
        pixelsPerBeat: clipView.pixelsPerBeat
        rowHeight: clipView.rowHeight
        rowsTop: clipView.rowsTop
        beingDragged: clipView.beingDragged
        onClipClicked: (clipId) => clipView.clicked(clipId)
        onGlueRequested: (clipId) => clipView.glueRequested(clipId)
        onSplitRequested: (clipId, beat) => clipView.splitRequested(clipId, beat)
        onMoved: (clipId, track, start) => clipView.moved(clipId, track, start)
        onResized: (clipId, edge, length, start) => clipView.resized(clipId, edge, length, start)
        onMarqueeSelected: (beat0, beat1, row0, row1) => clipView.marqueeSelected(beat0, beat1, row0, row1)
        onOpenRequested: (clipId) => clipView.openRequested(clipId)
        onRenameRequested: {
            clipView.renameText = clipView.clipName
            clipView.renaming = true
        }

        ClipEdgeOverlays {
            id: edges
            objectName: "edgeOverlays"
            anchors.fill: parent
            editTool: clipView.editTool
            outlineWidth: clipView.outlineWidth
            fillColor: clipView.fillColor
            clipId: clipView.clipId
            fadeIn: clipView.fadeIn
            fadeOut: clipView.fadeOut
            headerHeight: 18
            hovered: clipView.hovered
            interactive: clipView.interactive
            isMidi: clipView.isMidi
            selected: clipView.selected
            current: clipView.current
            length: clipView.length
            pixelsPerBeat: clipView.pixelsPerBeat
            rowHeight: clipView.rowHeight
            onFadesChanged: (clipId, fadeIn, fadeOut) => clipView.fadesChanged(clipId, fadeIn, fadeOut)
        }

        ClipHandleOverlays {
            id: handles
            objectName: "handleOverlays"
            anchors.fill: parent
            bodyHeight: clipView.bodyHeight
            outlineWidth: clipView.outlineWidth
            clipId: clipView.clipId
            gainDb: clipView.gainDb
            headerHeight: 18
            hovered: clipView.hovered
            showHandles: clipView.showHandles
            onGainChanged: (clipId, gainDb) => clipView.gainChanged(clipId, gainDb)
        }
    }

    ClipViewMarks {
        anchors.fill: parent
        outlineWidth: clipView.outlineWidth
        editTool: clipView.editTool
        nearLeftEdge: clipView.nearLeftEdge
        nearRightEdge: clipView.nearRightEdge
        sliceHover: clipView.sliceHover
        sliceX: clipView.sliceX
        movePending: clipView.movePending
        beingDragged: clipView.beingDragged
        resizing: clipView.resizing
        resizeEdge: clipView.resizeEdge
    }
}

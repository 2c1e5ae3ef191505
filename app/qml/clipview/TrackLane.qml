pragma ComponentBehavior: Bound
import QtQuick
import "ClipColors.js" as ClipColors
import "Models.js" as Models

// One track's strip of the arrangement. Every lane gets the whole clip model and repeats one clip
// instance per row (TrackLaneClips); an instance shows only in the lane of its clip's track. The lane draws its
// highlight over the clips while its track is selected (clicks go through to them) and a line
// along its bottom, and passes each clip's signals on unchanged.
Item {
    id: lane

    property var clips: null            // rows: name, image, start, color, fadeIn, fadeOut, gainDb,
                                        // id, length, track, isMidi, selected
    property int editTool: 0
    property real pixelsPerBeat: 40
    property real rowHeight: 64
    property real rowsTop: 30
    property int currentClip: -1
    property bool highlighted: false
    property int trackCount: 1
    property int trackIndex: 0
    property real viewLeft: 0           // the visible part of the timeline, in lane coordinates
    property real viewWidth: 800
    property bool inSight: true         // the lane is within the visible rows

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

    readonly property color highlightColor: highlighted ? ClipColors.transparentize(Theme.border, 0.82)
                                                        : "transparent"
    readonly property color lineColor: Theme.themeIndex === 6 ? Theme.background : Theme.surface

    height: rowHeight

    // The clips, clipped to the lane: nothing of them is drawn outside it, and clipping lets the window's
    // hover search, which runs at every frame while anything moves, pass over the lanes the pointer is
    // not in. The bottom line stays outside the clip: the software renderer rounds a clip's top and
    // height each on its own, so at a height with a fraction the rounded clip ended a pixel above the
    // line in every other lane and cut it away.
    Item {
        objectName: "clipArea"
        width: lane.width
        height: lane.height
        clip: true

        // Built the first time the lane has a clip, and kept.
        BuiltWhenShown {
            id: clipsPart
            objectName: "clipsPart"
            shown: Models.watchedCount(lane.clips) > 0
            part: "TrackLaneClips.qml"
            partProperties: ({ lane: lane })
        }
    }

    // Clear while the track is not selected, and then not shown at all.
    Rectangle {
        objectName: "highlight"
        z: 1
        visible: lane.highlighted
        width: lane.width
        height: lane.height
        color: lane.highlightColor
    }

    Rectangle {
        objectName: "bottomLine"
        z: 1
        y: lane.height - 1
        width: lane.width
        height: 1
        color: lane.lineColor
    }
}

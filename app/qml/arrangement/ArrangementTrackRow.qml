import QtQuick
import "Models.js" as Models
import Zorvi.arrangement
import Zorvi.markup

// One track's row of the arrangement: the clip view subsystem's lane, bound to the canvas's view by the
// content that makes it, which passes each clip event on to the canvas unchanged. The lane gets the
// canvas's clip rows filtered to its own track and to the visible part of the timeline, none at all
// while the row lies away from the visible rows (beyond `ClipLayout.margin` of the view's height above
// or below it), with the selected clip always kept (a list value, which cannot be filtered, goes in
// whole).
TrackLane {
    id: row

    // The track the row stands for, as the content's row window names it.
    required property int listIndex
    readonly property int index: listIndex
    property var trackNames: null
    readonly property string trackName: nameRow.value === undefined ? "" : String(nameRow.value)
    // The canvas's, bound by the content.
    property var allClips: null         // every clip row of the song
    property real scrollY: 0
    property real viewHeight: 600

    readonly property bool filterable: Models.isItemModel(allClips)
    // The row's top and bottom in the canvas's scrolled content, against the rows the view shows.
    readonly property real rowTop: 25 + index * rowHeight
    readonly property real rowMargin: ClipLayout.margin(viewHeight)
    readonly property bool nearView: rowTop + rowHeight > scrollY - rowMargin
                                     && rowTop < scrollY + viewHeight + rowMargin
    // Under the ruler's band (the top 25 px of the view) a row is not seen.
    readonly property bool seen: rowTop + rowHeight > scrollY + 25
                                 && rowTop < scrollY + viewHeight

    ListRow { id: nameRow; model: row.trackNames; index: row.index }

    TrackClipsModel {
        id: ownClips
        source: row.filterable ? row.allClips : null
        track: row.index
        viewLeft: row.viewLeft
        viewWidth: row.viewWidth
        pixelsPerBeat: row.pixelsPerBeat
        keepClip: row.currentClip
        laneInView: row.nearView
    }

    clips: filterable ? ownClips : allClips
    rowsTop: 25
    trackIndex: index
    inSight: seen
    y: index * rowHeight
}

pragma ComponentBehavior: Bound
import QtQuick
import "ClipDrags.js" as ClipDrags

// The clip's gain: a thin line at the gain level and, while the clip is hovered, the handle that
// drags it. 0 dB lies in the middle of the area below the name strip and every dB moves the level
// 1.5 px, upward for positive gain. A drag shows its preview here and hands the result to
// `gainChanged` on release.
Item {
    id: overlay

    property real bodyHeight: 0         // height of the gain area
    property real outlineWidth: 1       // the gain line runs between the outlines
    property int clipId: 0
    property real gainDb: 0             // shown while no drag runs
    property real headerHeight: 0       // top of the gain area
    property bool hovered: false
    property bool showHandles: false

    // Drag state, written only by the gain handle.
    property bool gainDragging: false
    property real gainPreview: 0
    property real dragStartGain: 0
    property real pressY: 0             // window y of the press

    signal gainChanged(int clipId, real gainDb)

    readonly property real shownGain: gainDragging ? gainPreview : gainDb
    readonly property real gainOffset: Math.fround(0.5 * bodyHeight - 1.5 * shownGain)
    readonly property real gainY: Math.fround(headerHeight + gainOffset)
    // The 1.5 px line centred on the level, kept inside the gain area.
    readonly property real gainLineY: Math.max(headerHeight, Math.min(Math.fround(gainY - 0.75),
                                                                      Math.fround(headerHeight + bodyHeight - 1.5)))

    // Shown only with its parts: a clip at rest shows no item here.
    visible: showHandles

    Repeater {
        model: overlay.showHandles ? 1 : 0
        Rectangle {
            objectName: "gainLine"
            y: overlay.gainLineY
            width: Math.fround(overlay.width - 2 * overlay.outlineWidth)
            height: 1.5
            color: Theme.inset
            opacity: overlay.gainDragging ? 1 : 0.85
        }
    }

    Repeater {
        model: (overlay.showHandles && (overlay.hovered || overlay.gainDragging)) ? 1 : 0
        GainHandle {
            objectName: "gainHandle"
            x: Math.fround(overlay.width * 0.5 - 5)
            // The bottom rule first, so in an area under 10 px the top sits on the area's top.
            y: Math.max(overlay.headerHeight, Math.min(Math.fround(overlay.gainY - 5),
                                                       Math.fround(overlay.headerHeight + overlay.bodyHeight - 10)))
            dragged: overlay.gainDragging
            shownGain: overlay.shownGain
            onDragBegun: (windowY) => {
                overlay.gainDragging = true
                overlay.pressY = windowY
                overlay.dragStartGain = overlay.gainDb
                overlay.gainPreview = overlay.gainDb
            }
            onDragMoved: (windowY) => {
                overlay.gainPreview = ClipDrags.gainValue(windowY - overlay.pressY, ArrangementDrag.snap,
                                                          overlay.dragStartGain)
            }
            onDragEnded: {
                overlay.gainDragging = false
                overlay.gainChanged(overlay.clipId, overlay.gainPreview)
            }
            onDragAbandoned: overlay.gainDragging = false
        }
    }
}

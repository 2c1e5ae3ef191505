pragma ComponentBehavior: Bound
import QtQuick
import "ClipDrags.js" as ClipDrags
import "ClipColors.js" as ClipColors

// The clip's fades: a tint and a curve over the fade-in at the clip's start and the fade-out at
// its end, and the two handles that drag them. Shown for an audio clip in the select tool while it
// is hovered, selected or current, or a fade drag runs. A drag shows its preview here and hands
// the result to `fadesChanged` on release; the clip changes only when its row brings new fades.
Item {
    id: overlay

    property int editTool: 0
    property real outlineWidth: 1
    property color fillColor: Theme.accent
    property int clipId: 0
    property real fadeIn: 0             // beats
    property real fadeOut: 0
    property real headerHeight: 30      // the fade area starts below the name strip
    property bool hovered: false
    property bool interactive: true
    property bool isMidi: false
    property real length: 4
    property bool selected: false
    property real pixelsPerBeat: 40     // the clip view's zoom, which the fades read
    property real rowHeight: 64
    property bool current: false

    // Drag state, written only by the fade handles.
    property int dragEdge: 0            // −1 the fade-in, +1 the fade-out, 0 none
    property real pressX: 0             // window x of the press
    property real dragStartFade: 0
    property bool fadeDragging: false
    property real fadeInPreview: 0
    property real fadeOutPreview: 0

    signal fadesChanged(int clipId, real fadeIn, real fadeOut)

    // The tints, curves and handles stay inside the clip.
    clip: true
    // Shown only while a part of it is: a clip at rest shows no item here (every shown item costs
    // the renderer a node at every frame).
    visible: showFadeIn || showFadeOut || showFadeHandles

    readonly property real bodyHeight: Math.fround(rowHeight - headerHeight - outlineWidth)
    readonly property real shownFadeIn: fadeDragging && dragEdge < 0 ? fadeInPreview : fadeIn
    readonly property real shownFadeOut: fadeDragging && dragEdge > 0 ? fadeOutPreview : fadeOut
    // Each fade's width, held inside the outlines. A clip without the fade reads neither the zoom
    // nor its width here, so a zoom step runs neither width binding for it.
    readonly property real fadeInWidth: shownFadeIn === 0 ? 0 : ClipDrags.minOf(Math.fround(pixelsPerBeat * shownFadeIn),
                                                                                Math.fround(width - 2 * outlineWidth))
    readonly property real fadeOutWidth: shownFadeOut === 0 ? 0 : ClipDrags.minOf(Math.fround(pixelsPerBeat * shownFadeOut),
                                                                                  Math.fround(width - 2 * outlineWidth))
    // Where the fade-out starts inside the outlines; worked out only by the parts shown.
    function fadeOutX(): real { return Math.fround(width - 2 * outlineWidth - fadeOutWidth) }
    readonly property bool showFades: interactive && !isMidi && editTool === 0
                                      && (current || selected || hovered || fadeDragging)
    readonly property bool showFadeHandles: showFades && (hovered || fadeDragging)
    // Each fade's tint and curve, while it is a pixel wide or more.
    readonly property bool showFadeIn: showFades && fadeInWidth >= 1
    readonly property bool showFadeOut: showFades && fadeOutWidth >= 1
    readonly property color tintColor: ClipColors.withAlpha(ClipColors.darker(fillColor, 0.12), 0.92)

    function beginFadeDrag(edge: int, windowX: real) {
        dragEdge = edge
        pressX = windowX
        dragStartFade = edge < 0 ? fadeIn : fadeOut
        fadeInPreview = fadeIn
        fadeOutPreview = fadeOut
        fadeDragging = true
    }

    function updateFadeDrag(pointerX: real) {
        const v = ClipDrags.fadeLength(dragEdge, pointerX - pressX, pixelsPerBeat, ArrangementDrag.snap,
                                       dragStartFade, length)
        if (dragEdge < 0)
            fadeInPreview = v
        else
            fadeOutPreview = v
    }

    function finishFadeDrag() {
        fadeDragging = false
        const e = dragEdge
        const newIn = e < 0 ? fadeInPreview : fadeIn
        const newOut = e <= 0 ? fadeOut : fadeOutPreview
        dragEdge = 0
        fadesChanged(clipId, newIn, newOut)
    }

    // A drag taken away (the pointer grabbed elsewhere) leaves the committed fades.
    function abandonFadeDrag() {
        fadeDragging = false
        dragEdge = 0
    }

    Repeater {
        model: overlay.showFadeIn ? 1 : 0
        Rectangle {
            objectName: "fadeInTint"
            x: overlay.outlineWidth
            y: overlay.headerHeight
            width: overlay.fadeInWidth
            height: overlay.bodyHeight
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: overlay.tintColor }
                GradientStop { position: 1; color: "#00000000" }
            }
        }
    }
    Repeater {
        model: overlay.showFadeOut ? 1 : 0
        Rectangle {
            objectName: "fadeOutTint"
            x: Math.fround(overlay.outlineWidth + overlay.fadeOutX())
            y: overlay.headerHeight
            width: overlay.fadeOutWidth
            height: overlay.bodyHeight
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: overlay.tintColor }
            }
        }
    }
    Repeater {
        model: overlay.showFadeIn ? 1 : 0
        FadeCurve {
            objectName: "fadeInCurve"
            x: overlay.outlineWidth
            y: overlay.headerHeight
            width: overlay.fadeInWidth
            height: overlay.bodyHeight
            opacity: overlay.fadeDragging && overlay.dragEdge < 0 ? 0.95 : 0.55
        }
    }
    Repeater {
        model: overlay.showFadeOut ? 1 : 0
        FadeCurve {
            objectName: "fadeOutCurve"
            falling: true
            x: Math.fround(overlay.outlineWidth + overlay.fadeOutX())
            y: overlay.headerHeight
            width: overlay.fadeOutWidth
            height: overlay.bodyHeight
            opacity: overlay.fadeDragging && overlay.dragEdge > 0 ? 0.95 : 0.55
        }
    }
    // The fade-in's handle (edge −1) and the fade-out's (+1).
    Repeater {
        model: overlay.showFadeHandles ? [-1, 1] : []
        FadeHandle {
            required property int modelData
            edge: modelData
            objectName: edge < 0 ? "fadeInHandle" : "fadeOutHandle"
            x: Math.fround(overlay.outlineWidth + (edge < 0 ? overlay.fadeInWidth : overlay.fadeOutX()) - 5)
            y: overlay.headerHeight
            dragged: overlay.fadeDragging && overlay.dragEdge === edge
            onDragBegun: (windowX) => overlay.beginFadeDrag(edge, windowX)
            onDragMoved: (windowX) => overlay.updateFadeDrag(windowX)
            onDragEnded: overlay.finishFadeDrag()
            onDragAbandoned: overlay.abandonFadeDrag()
        }
    }
}

import QtQuick
import "Num.js" as Num

// The body's main area: the tracks panel as wide as the tracks splitter says, the splitter, and the
// arrangement canvas in the rest, all as tall as the area. The canvas keeps the view values the
// window stores in it (zoom, scroll, playhead, selected track, selected clip, loop region), linked both
// ways with the Workspace's; the rest it is fed one way. The selected clip is one value for the whole
// window: a clip chosen in a clip pool is the one the arrangement outlines and the one Delete removes.
Item {
    id: row

    required property WorkspaceState workspace
    readonly property WorkspaceState ws: workspace    // shorter in the bindings below
    readonly property alias canvas: canvas
    readonly property alias tracksPanel: tracksPanel

    TracksPanel {
        id: tracksPanel
        objectName: "tracksPanel"
        width: splitter.value
        height: row.height
        trackNames: row.ws.trackNames
        trackColors: row.ws.trackColors
        trackKinds: row.ws.trackKinds
        scrollY: row.ws.scrollY
        zoomY: row.ws.zoomY
        mixerMuted: row.ws.mixerMuted
        mixerSoloed: row.ws.mixerSoloed
        mixerArmed: row.ws.mixerArmed
        mixerVolumes: row.ws.mixerVolumes
        // Both bars of a row's meter show its channel's level; peaks and overs have no source.
        meterLeftClips: row.ws.trackFlagsA
        meterLeftLevels: row.ws.mixerLevels
        meterLeftPeaks: row.ws.trackValuesB
        meterRightClips: row.ws.trackFlagsB
        meterRightLevels: row.ws.mixerLevels
        meterRightPeaks: row.ws.trackValuesD
    }
    PropertyLink { source: row.ws; target: tracksPanel; names: ["selectedTrack"] }

    Splitter {
        id: splitter
        objectName: "tracksSplitter"
        value: row.ws.tracksWidth
        onMoved: (width) => row.ws.tracksWidth = width
        x: value
        width: 5
        height: row.height
        minimum: 120
        maximum: 420
        color: Theme.background
    }

    ArrangementCanvas {
        id: canvas
        objectName: "arrangementCanvas"
        x: splitter.value + 5
        viewX: x
        viewY: 0
        viewWidth: row.ws.canvasWidth
        viewHeight: row.height
        tool: row.ws.currentTool
        bpm: row.ws.bpm
        beatsPerBar: row.ws.beatsPerBar
        clips: row.ws.clips
        trackNames: row.ws.trackNames
        barCount: row.ws.barCount
        playing: row.ws.playing
        followPlayhead: row.ws.followPlayhead
        loopEnabled: row.ws.loopEnabled
        snapEnabled: row.ws.snapEnabled
        dropPreviewVisible: row.ws.dragActive && row.ws.dragInited && row.ws.dragOverTimeline
        dropTrack: row.ws.dragTrack
        dropX: Num.f32(row.ws.zoomX * 40 * row.ws.dragBeat)
        // The clip the drop would make, once its length is known.
        dropLength: row.ws.dragLength > 0 ? row.ws.dragLength : 4
        clipAtHandler: row.ws.clipAtHandler
    }
    // The playhead is written at every frame while the song plays, and only from here: one way. It takes
    // effect after the view's values below have been copied in (objects of a component are completed
    // last to first), so a canvas that starts playing follows the playhead from the view it is shown with.
    Binding { target: canvas; property: "playheadSeconds"; value: row.ws.playheadSeconds }
    PropertyLink {
        source: row.ws
        target: canvas
        names: ["zoomX", "zoomY", "scrollX", "scrollY", "selectedTrack", "selectedClip", "loopStart", "loopEnd"]
    }
}

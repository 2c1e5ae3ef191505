import QtQuick
import "WorkspaceRouting.js" as Routing
import "WorkspaceMetrics.js" as WorkspaceMetrics
import Zorvi.markup

// The main window's body: header bar, sound strip, the body with every panel, and the status bar.
// It holds most of the window's public state (WorkspaceState.qml), which the main window aliases, and
// passes each value to the panel that shows it (a panel that also writes one is linked both ways); the
// panels' actions leave as its callbacks (WorkspaceCallbacks.qml), routed in WorkspaceRouting.js. Where things are, for
// the drops and the cursors, is published whenever it changes. Lengths are logical pixels.
WorkspaceState {
    id: workspace

    // What the body's parts hold: the canvas's lanes and scroll limits, two controls that are reached
    // from outside the body, and the docked piano roll (null until its page is first shown).
    readonly property real lanesLeft: body.canvas.lanesLeft
    readonly property real maxScrollX: body.canvas.maxScrollX
    readonly property real maxScrollY: body.canvas.maxScrollY
    // Window position of the lanes: x their left edge, y the canvas top above its 25 px ruler.
    readonly property point timelineOrigin: Qt.point(canvasOrigin.x + lanesLeft, canvasOrigin.y)
    readonly property Item beatToggle: soundPanel.beatToggle
    readonly property Item tempoBox: header.tempoBox
    readonly property Item pianoRoll: body.pianoRoll
    // What no layer in front takes away: the transport and the window's buttons; and where a sample for a
    // beat row is dragged from, usable beside the beat pop-up.
    readonly property var windowControls: [header.transportBar, header.windowButtons]
    readonly property var sampleSources: [body.explorer, body.dockedPool, body.poolBox]

    HeaderBar {
        id: header
        objectName: "headerBar"
        width: workspace.width
        height: 34
        // Written at every frame while the song plays, and only from here: a plain binding.
        playheadTick: workspace.playheadTick
    }
    PropertyLink {
        source: workspace
        target: header
        names: ["bpm", "beatsPerBar", "ticksPerBeat", "snapEnabled", "playing", "loopEnabled",
                "followPlayhead", "metronomeOn", "metronomeSound", "metronomeVolume", "windowFullScreen"]
    }

    SoundPanel {
        id: soundPanel
        objectName: "soundPanel"
        y: 34
        width: workspace.width
        height: 32
    }
    PropertyLink {
        source: workspace
        target: soundPanel
        names: ["poolOpen", "beatOpen", "explorerOpen", "panelOpen"]
    }
    ListRow { id: masterVolume; model: workspace.mixerVolumes; index: count - 1 }
    Binding { target: soundPanel; property: "volume"; value: masterVolume.value !== undefined ? masterVolume.value : 0 }

    WorkspaceBody {
        id: body
        objectName: "body"
        y: 66
        width: workspace.bodyWidth
        height: workspace.bodyHeight
        workspace: workspace
    }

    StatusBar {
        id: statusBar
        objectName: "statusBar"
        y: 66 + workspace.bodyHeight
        width: workspace.width
        height: 22
        bpm: workspace.bpm
        soundOn: workspace.soundOn
        soundRate: workspace.soundRate
        soundDepth: workspace.soundDepth
    }
    PropertyLink {
        source: workspace
        target: statusBar.switcher
        names: ["activePanel", "panelOpen"]
    }

    // What the drop routing, the tool cursors and the sampler's window read of the layout. Measured
    // again whenever one of its inputs changes, and published once the current event is over, so that
    // a resize, which moves many values at once, publishes once.
    readonly property var metrics: WorkspaceMetrics.measure(workspace)
    property var canvasRectShown: null      // the rectangle canvasRectChanged last carried
    onMetricsChanged: publishLater.schedule()
    Later { id: publishLater; onTriggered: workspace.publishMetrics() }

    function publishMetrics() {
        WorkspaceMetrics.publish(metrics, TimelineMetrics, SamplerMetrics, SamplerInfo)
        if (!WorkspaceMetrics.sameRect(metrics.canvasRect, canvasRectShown))
            reportCanvasRect()
    }

    // Raises canvasRectChanged with the canvas as it stands, whether or not it moved: for a listener
    // that was not there when it last moved.
    function reportCanvasRect() {
        const rect = metrics.canvasRect
        canvasRectShown = rect
        canvasRectChanged(rect[0], rect[1], rect[2], rect[3])
    }

    function findWindowOrigin() {
        windowOrigin = mapToItem(null, 0, 0)
    }

    onParentChanged: findWindowOrigin()
    onXChanged: findWindowOrigin()
    onYChanged: findWindowOrigin()
    onLoopStartChanged: loopRegionChanged(loopStart, loopEnd)
    onLoopEndChanged: loopRegionChanged(loopStart, loopEnd)

    Component.onCompleted: {
        findWindowOrigin()
        publishMetrics()
        // The dock's panels and the floating clip-pool box are connected when they are first shown.
        Routing.install(workspace, {
            header: header, soundPanel: soundPanel, canvas: body.canvas, tracksPanel: body.tracksPanel,
            explorer: body.explorer, pool: body.dockedPool
        })
    }
}

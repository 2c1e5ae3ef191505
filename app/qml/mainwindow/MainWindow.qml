import QtQuick
import QtQuick.Templates as T
import "Relays.js" as Relays
import Zorvi.markup

// The top-level window, and the one object through which the application drives the interface: the
// body (Workspace) with the beat sequencer's floating pop-up and the clip context menu over it, the
// keyboard shortcuts, the routing of drags, and the public properties and callbacks (the callbacks
// are declared in MainWindowCallbacks.qml). Nearly every public property is an alias of the hosted
// component's own, so a write from the application reaches the panel with no copy in between; where
// the window gives a value of its own (activePanel 0, panelOpen false) it wins over the body's.
MainWindowCallbacks {
    id: root

    title: "Zorvi Studio"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.background
    minimumWidth: 1280
    minimumHeight: 720
    width: 1380
    height: 880

    // --- Transport and timeline
    property alias bpm: workspace.bpm
    property alias beatsPerBar: workspace.beatsPerBar
    property alias ticksPerBeat: workspace.ticksPerBeat
    property alias playheadTick: workspace.playheadTick
    property alias playheadSeconds: workspace.playheadSeconds
    property alias barCount: workspace.barCount
    property alias snapEnabled: workspace.snapEnabled
    property alias soundOn: workspace.soundOn
    property alias soundRate: workspace.soundRate
    property alias soundDepth: workspace.soundDepth
    // --- Arrangement view (logical pixels)
    property alias zoomX: workspace.zoomX
    property alias zoomY: workspace.zoomY
    property alias scrollX: workspace.scrollX
    property alias scrollY: workspace.scrollY
    readonly property real lanesLeft: workspace.lanesLeft
    readonly property real lanesTop: 25
    readonly property real maxScrollX: workspace.maxScrollX
    readonly property real maxScrollY: workspace.maxScrollY
    // --- Clips and tracks
    property alias clips: workspace.clips
    property alias trackNames: workspace.trackNames
    property alias trackColors: workspace.trackColors
    property alias trackKinds: workspace.trackKinds
    property alias selectedClip: workspace.selectedClip
    // --- Panels and theme
    property alias activePanel: workspace.activePanel
    property alias panelOpen: workspace.panelOpen
    property alias detachedPanels: workspace.detachedPanels
    // The open floating windows' rectangles in this window's coordinates, each with its kind: what they
    // cover takes no drag that started here, except the sampler's, which takes a file.
    property var floatingCovers: []
    // Why the last file the user gave could not be used, in one line; "" when there is nothing to tell.
    property string fileNotice: ""
    onFloatingCoversChanged: TimelineMetrics.covers = floatingCovers
    // Where the dock's panels stand and where the body begins under the header: where a panel taken out
    // of the window opens (window coordinates).
    readonly property rect panelArea: workspace.panelArea
    readonly property real bodyTop: workspace.bodyOrigin.y
    // Follows the window's Theme until the application first writes it; from then on each new value
    // goes into Theme once the current event is over (of several writes in one event, the last).
    property int themeIndex: Theme.themeIndex
    // --- Mixer
    property alias mixerMuted: workspace.mixerMuted
    property alias mixerSoloed: workspace.mixerSoloed
    property alias mixerArmed: workspace.mixerArmed
    property alias mixerVolumes: workspace.mixerVolumes
    property alias mixerPans: workspace.mixerPans
    property alias mixerLevels: workspace.mixerLevels
    property alias mixerInsertCounts: workspace.mixerInsertCounts
    property alias mixerInsertNames: workspace.mixerInsertNames
    property alias mixerInsertEnabled: workspace.mixerInsertEnabled
    property alias maxInsertCount: workspace.maxInsertCount
    // --- Sampler
    property alias samplerSampleName: workspace.samplerSampleName
    property alias samplerHasSample: workspace.samplerHasSample
    property alias samplerSamplePath: workspace.samplerSamplePath
    property alias samplerSampleDetail: workspace.samplerSampleDetail
    property int selectedBeatRow: 0         // one value with the beat panel's (see the links)
    // --- Explorer
    property alias explorerSearchText: workspace.explorerSearchText
    property alias explorerPath: workspace.explorerPath
    property alias explorerCanGoUp: workspace.explorerCanGoUp
    property alias explorerEntries: workspace.explorerEntries
    property alias explorerHistory: workspace.explorerHistory
    property alias explorerHistoryIndex: workspace.explorerHistoryIndex
    property alias explorerMessage: workspace.explorerMessage

    // --- Private: the beat pop-up (its frame's top-left; the panel stands 24 lower)
    property alias beatOpen: workspace.beatOpen
    property real beatPopupX: 24
    property real beatPopupY: 80
    readonly property point beatAnchor: Qt.point(beatPopupX, beatPopupY + 24)
    // What the beat panel says, written by the panel (BeatPopupPanel.qml) once it is built: the beat row
    // under a drag (−1 before), the rows scrolled under the captions and the height of rows it shows
    // (before, none scrolled and no limit, as BeatMetrics has them), and its title.
    property int hoverTrack: -1
    property real beatRowsScroll: 0
    property real beatRowsShown: Infinity
    property string beatTitle: ""
    property alias playing: workspace.playing       // one flag with the transport bar's and the beat panel's
    // --- Private: the arrangement as the drops and the F key see it
    readonly property point timelineOrigin: workspace.timelineOrigin
    readonly property real arrangementWidth: workspace.arrangementWidth
    // --- Private: the in-window drag (DropRouting.qml); the body draws its card from the shared part
    property alias dragActive: workspace.dragActive
    property alias dragInited: workspace.dragInited
    property alias dragOverTimeline: workspace.dragOverTimeline
    property alias dragFromPool: workspace.dragFromPool
    property alias dragName: workspace.dragName
    property alias dragCaption: workspace.dragCaption
    property alias dragDetail: workspace.dragDetail
    property alias dragLength: workspace.dragLength
    property alias dragColor: workspace.dragColor
    property alias dragX: workspace.dragX
    property alias dragY: workspace.dragY
    property alias dragShownTilt: workspace.dragShownTilt
    property alias dragTrack: workspace.dragTrack
    property alias dragBeat: workspace.dragBeat
    property alias dragClipId: workspace.dragClipId
    property alias dragOverSampler: drops.dragOverSampler
    property alias dragPath: drops.dragPath
    property alias dragLastX: drops.dragLastX
    property alias dragSpeed: drops.dragSpeed
    property alias dragTilt: drops.dragTilt
    property alias dragSettling: drops.dragSettling
    // --- Private: the clip context menu's entries
    readonly property var clipMenuEntries: [
        { id: "copy", label: "Copy" },
        { id: "duplicate", label: "Duplicate" },
        { id: "color", label: "Change Color" },
        { id: "", label: "", separator: true },
        { id: "delete", label: "Delete", danger: true }
    ]
    // The shortcuts' key scope, for the layers that hand it the keys they do not take.
    readonly property Item shortcutScope: keyScope
    readonly property var windowControls: workspace.windowControls
    // What takes presses beside the beat pop-up: its own toggle, the window's controls, the sample sources.
    readonly property var beatPassThrough: [workspace.beatToggle, ...workspace.windowControls, ...workspace.sampleSources]
    // Whether the last press in the window fell on the docked piano roll: Delete then deletes the notes
    // selected in it, not the clips selected in the arrangement (the open clip among them).
    property bool pianoRollPressedLast: false
    // The theme index last copied into Theme.
    property int themeIndexSeen: -1
    // What the window was before it went full screen (maximised at start), to return to on leaving.
    property int visibilityBeforeFullScreen: Window.Maximized

    // The application's answer to clip-at (clipAt(track, x, scroll, pxPerBeat)), which main_window.cpp
    // installs and the arrangement asks. Without one no point has a clip.
    property ClipAtAnswer clipAtHandler: null
    // { track, beat } under a window point: where a file from another program lands on the timeline.
    function timelinePositionAt(x: real, y: real): var {
        return drops.positionAt(x, y)
    }
    // Whether a window point is over the track lanes on screen, where a dropped file becomes a clip.
    function timelineShownAt(x: real, y: real): bool {
        return drops.overTimeline(x, y)
    }
    // Raises canvasRectChanged with the canvas as it stands, for a listener that came after it last moved.
    function reportCanvasRect() {
        workspace.reportCanvasRect()
    }
    // The keyboard to the shortcuts, unless something is in front: a layer open takes it, and a pop-up
    // that holds it keeps it, so that Escape closes either. The shell calls this whenever the window
    // gains the system's focus, and the arrangement on a press.
    function focusKeyScope() {
        const front = ClipMenuState.open ? clipMenu.item as ModalLayer : root.beatOpen ? beatLayer.item as ModalLayer : null
        if (front)
            front.takeKeys()
        else if (!inPopup(activeFocusItem))
            keyScope.forceActiveFocus(Qt.OtherFocusReason)
    }
    function inPopup(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === T.Overlay.overlay)
                return true
        }
        return false
    }
    // What a shortcut's key does here, for the keys pressed in a floating window.
    function runShortcut(action: string) {
        keyScope.run(action)
    }

    ShortcutScope {
        id: keyScope
        objectName: "keyScope"
        anchors.fill: parent
        focus: true
        window: root
        workspace: workspace
        pianoRollPressedLast: root.pianoRollPressedLast
        editsHidden: root.beatOpen || ClipMenuState.open
    }

    FieldKeysHome {
        id: fieldKeys
        window: root
        onHome: root.focusKeyScope()
    }

    Workspace {
        id: workspace
        objectName: "workspace"
        width: root.width
        height: root.height
        activePanel: 0
        panelOpen: false
        loopEnabled: false
        metronomeOn: false
        metronomeSound: 0
        metronomeVolume: 0.7
        loopStart: 0
        loopEnd: 16
        clipAtHandler: root.clipAtHandler
        onFocusRequested: root.focusKeyScope()
        Keys.onPressed: (event) => fieldKeys.keyLeft(event)
        onLoadSample: root.loadSample(root.selectedBeatRow)
        onWindowFullScreenChanged: root.applyFullScreen(windowFullScreen)
    }

    // Built the first time the pop-up opens.
    BuiltWhenShown {
        id: beatLayer
        anchors.fill: parent
        shown: root.beatOpen
        part: "BeatPopupPart.qml"
        partProperties: ({ window: root })
    }

    // Built the first time the menu opens.
    BuiltWhenShown {
        id: clipMenu
        objectName: "clipMenuLayer"
        anchors.fill: parent
        shown: ClipMenuState.open
        part: "ClipMenuPart.qml"
        partProperties: ({ window: root })
    }

    // Built the first time a line is to be told.
    BuiltWhenShown {
        z: 50
        shown: root.fileNotice !== ""
        part: "FileNotice.qml"
        onLoaded: {
            item.text = Qt.binding(() => root.fileNotice)
            item.dismissed.connect(() => root.fileNotice = "")
        }
    }

    DropRouting {
        id: drops
        window: root
        workspace: workspace
        beatPopupX: root.beatPopupX
        beatPopupY: root.beatPopupY
        beatAnchor: root.beatAnchor
        hoverTrack: root.hoverTrack
        beatRowsScroll: root.beatRowsScroll
        beatRowsShown: root.beatRowsShown
    }

    // Sees every press in the window before what takes it, and takes none: where the last one fell.
    Item {
        objectName: "pressWatch"
        width: root.width
        height: root.height
        z: 1000
        PointHandler {
            acceptedButtons: Qt.AllButtons
            onActiveChanged: {
                if (!active)
                    return
                const roll = workspace.pianoRoll
                const at = roll ? roll.mapFromItem(null, point.scenePosition.x, point.scenePosition.y) : Qt.point(-1, -1)
                root.pianoRollPressedLast = roll !== null && roll.visible && roll.contains(at)
            }
        }
    }

    // Runs while a moving drag's lean has not yet come to rest.
    Timer {
        objectName: "dragSettleTimer"
        interval: 8
        running: root.dragActive && root.dragInited && root.dragSettling
        repeat: true
        onTriggered: root.dragSettleTick()
    }

    onBeginDrag: (name, path, caption, detail, color, fromPool) => drops.begin(name, path, caption, detail, color, fromPool)
    onDragMoved: (x, y) => drops.move(x, y)
    onDragEnded: drops.end()
    onDragSettleTick: drops.settle()
    onBeatPlayRequested: (playing) => root.beatPlayToggled(playing)
    onClipMenuActivated: (entry) => root.runClipMenuEntry(entry)
    onThemeIndexChanged: themeLater.schedule()
    Later { id: themeLater; onTriggered: root.copyThemeIndex() }
    // Keeps the pop-up's title bar inside the window, where the blocker leaves it reachable.
    onWidthChanged: moveBeatPopup(0, 0)
    onHeightChanged: moveBeatPopup(0, 0)
    onVisibilityChanged: workspace.windowFullScreen = visibility === Window.FullScreen

    Component.onCompleted: {
        for (const name of Relays.workspace)
            workspace[name].connect(root[name])
        // The beat panel's own relays are connected when it is built.
        for (const [, windowName, stateName] of Relays.beat)
            root[windowName].connect(BeatSequencerState[stateName])
        themeIndexSeen = themeIndex
        TimelineMetrics.covers = floatingCovers
        keyScope.forceActiveFocus()
    }

    function copyThemeIndex() {
        if (themeIndex === themeIndexSeen)
            return
        themeIndexSeen = themeIndex
        Theme.themeIndex = themeIndex
    }

    // The pointer moved (dx, dy) from where it pressed the title bar; the frame stays in the window.
    function moveBeatPopup(dx: real, dy: real) {
        beatPopupX = Math.min(Math.max(beatPopupX + dx, 0), width - 800)
        beatPopupY = Math.min(Math.max(beatPopupY + dy, 0), height - 420)
    }

    function applyFullScreen(on: bool) {
        if (on === (visibility === Window.FullScreen))
            return
        if (on) {
            visibilityBeforeFullScreen = visibility
            showFullScreen()
        } else if (visibilityBeforeFullScreen === Window.Maximized) {
            showMaximized()
        } else {
            showNormal()
        }
    }

    // The clip menu's entry, on the clip the menu was opened on.
    function runClipMenuEntry(entry: string) {
        const clip = ClipMenuState.clipId
        if (entry === "copy")
            root.copyClip(clip)
        else if (entry === "duplicate")
            root.duplicateClip(clip)
        else if (entry === "color")
            root.recolorClip(clip)
        else if (entry === "delete")
            root.deleteClip(clip)
    }
}

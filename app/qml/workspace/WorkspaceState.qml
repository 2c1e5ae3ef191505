import QtQuick
import "Num.js" as Num
import Zorvi.markup

// The main window's body's public state (Workspace.qml is this with its parts): the values the main
// window aliases and the layout they give. The body's parts take it as their `ws`, typed: it names none
// of them, so a part may name it although the Workspace builds the part. Lengths are logical pixels.
WorkspaceCallbacks {
    // --- Header bar (and the transport bar in it)
    property int bpm: 120
    property int beatsPerBar: 4
    property int ticksPerBeat: 960
    property int playheadTick: 0
    property bool snapEnabled: true
    property bool playing: false            // one flag with the window's play state
    property bool loopEnabled: false
    property bool followPlayhead: true
    property bool metronomeOn: false
    property int metronomeSound: 0
    property real metronomeVolume: 0.7
    property bool windowFullScreen: false   // one flag with the window's full-screen state
    property int currentTool: 0             // the tool palette's: 0 select … 5 erase
    // --- Status bar: what the engine says of the sound (whether there is any; the rate, or "Sem som: " and why;
    // the format)
    property bool soundOn: false
    property string soundRate: ""
    property string soundDepth: ""

    // --- Arrangement (zoom 1 is 40 px per beat and 64 px per track row)
    property real playheadSeconds: 0
    property real zoomX: 1
    property real zoomY: 1
    property real scrollX: 0
    property real scrollY: 0
    readonly property real arrangementWidth: canvasWidth
    property real loopStart: 0              // beats; the ruler's loop drags write them too
    property real loopEnd: 16
    // Three placeholder clips until the application hands over its model (a list model, as the lanes
    // read a clip's fields by role).
    property var clips: placeholderClips
    property var trackNames: ["Drums", "Bass", "Vocal", "Synth"]
    property var trackColors: [0, 0, 0, 0]
    property var trackKinds: [1, 1, 1, 1]      // the song's track kind per track (1 MIDI)
    property int barCount: 32
    property int selectedClip: -1
    property int selectedTrack: 0
    // The tracks panel's meters: nothing fills them, so its rows show their own defaults.
    property var trackFlagsA: []
    property var trackValuesA: []
    property var trackValuesB: []
    property var trackFlagsB: []
    property var trackValuesC: []
    property var trackValuesD: []

    // --- Panels and view
    property int activePanel: -1            // 0 mixer, 1 sampler, 2 piano roll, 3 assistant; −1 none
    property bool panelOpen: true
    property var detachedPanels: [false, false, false]
    property bool beatOpen: false           // the sound panel's beat toggle
    property bool poolOpen: true
    property bool poolFloating: false       // the pool as the box over the body instead of its column
    property real poolWidth: 230
    property bool explorerOpen: true
    // The splitters' values: the tracks panel's width, the explorer column's and the bottom dock's height.
    property real tracksWidth: 200
    property real explorerWidth: 300
    property real dockHeight: 215

    // --- Mixer: one row per channel, the tracks and then the master
    property var mixerMuted: [false, false, false, false, false]
    property var mixerSoloed: [false, false, false, false, false]
    property var mixerArmed: [false, false, false, false, false]
    property var mixerVolumes: [0.8, 0.8, 0.8, 0.8, 0.8]
    property var mixerPans: [0.5, 0.5, 0.5, 0.5, 0.5]
    property var mixerLevels: [0, 0, 0, 0, 0]
    property var mixerInsertCounts: [0, 0, 0, 0, 0]
    property var mixerInsertNames: []
    property var mixerInsertEnabled: []
    property int maxInsertCount: 8

    // --- Sampler
    property string samplerSampleName: "No Sample"
    property string samplerSamplePath: ""
    property string samplerSampleDetail: ""
    property bool samplerHasSample: false

    // --- Explorer
    property string explorerSearchText: ""
    property string explorerPath: ""
    property bool explorerCanGoUp: false
    property var explorerEntries: []
    property var explorerHistory: []
    property int explorerHistoryIndex: -1
    property string explorerMessage: ""

    // --- The in-window drag, which the main window routes; the body draws its card.
    property bool dragActive: false
    property bool dragInited: false
    property bool dragOverTimeline: false
    property bool dragFromPool: true
    property string dragName: ""
    property string dragCaption: ""         // the position text
    property string dragDetail: ""          // the length text
    property color dragColor: Theme.green
    property real dragX: 0                  // window coordinates
    property real dragY: 0
    property real dragShownTilt: 0          // degrees
    property int dragTrack: 0
    property real dragBeat: 0
    property int dragClipId: -1             // the clip a pool drag carries; −1 for anything else
    property real dragLength: 0             // beats of the clip the drag would make; 0 until known

    // clip-at: (track, x, scroll, pxPerBeat) → the clip under a point of a lane, or -1. The main window
    // installs the answer; the arrangement canvas asks it.
    property ClipAtAnswer clipAtHandler: null

    // --- Layout (Workspace coordinates unless named window)
    readonly property real bodyWidth: width
    readonly property real bodyHeight: Math.max(height - 88, 0)
    readonly property bool poolDocked: poolOpen && !poolFloating
    readonly property real mainX: poolDocked ? poolWidth : 5
    readonly property real mainWidth: bodyWidth - (poolDocked ? poolWidth : 5) - (explorerOpen ? explorerWidth + 10 : 0)
    readonly property real mainHeight: panelOpen ? bodyHeight - dockHeight - 5 : bodyHeight
    readonly property real dockX: poolDocked ? poolWidth : 0
    readonly property real dockY: bodyHeight - dockHeight
    readonly property real explorerX: bodyWidth - explorerWidth - 5
    readonly property real canvasWidth: Math.max(mainWidth - tracksWidth - 5, 0)
    // The Workspace's top-left in the window, kept by moves.
    property point windowOrigin: Qt.point(0, 0)
    readonly property point bodyOrigin: Qt.point(windowOrigin.x, windowOrigin.y + 66)
    // Where the dock's panels stand (shown or not), in window coordinates: where a panel taken out opens.
    readonly property rect panelArea: Qt.rect(bodyOrigin.x + dockX, bodyOrigin.y + dockY, mainWidth, dockHeight)
    readonly property point canvasOrigin: Qt.point(bodyOrigin.x + mainX + tracksWidth + 5, bodyOrigin.y)
    // The drag card: on the beat under the pointer over the timeline, else centred on the pointer.
    readonly property bool dragCardVisible: dragActive && dragInited
    // The card is as long as the clip it would make at the current zoom, once that length is known.
    readonly property real dragCardWidth: dragLength > 0 ? Num.f32(dragLength * zoomX * 40) : poolWidth - 16
    readonly property real dragCardX: Num.f32(dragOverTimeline ? zoomX * 40 * dragBeat + (canvasOrigin.x - bodyOrigin.x - scrollX)
                                                               : dragX - bodyOrigin.x - dragCardWidth / 2)
    readonly property real dragCardY: Num.f32(dragY - bodyOrigin.y - 19)

    implicitHeight: 88

    ListModel {
        id: placeholderClips
        Component.onCompleted: append([
            { name: "Drums A", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 0, length: 4, track: 0, isMidi: true, selected: false },
            { name: "Bass A", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 1, length: 8, track: 1, isMidi: true, selected: false },
            { name: "Vocal Verse", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 2, length: 4, track: 2, isMidi: false, selected: false }
        ])
    }
}

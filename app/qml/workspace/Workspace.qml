import QtQuick

// The main window's body: it holds most of the window's public state and raises what the user does
// in its panels as callbacks of its own, which the main window relays under the same names. For now
// it is that interface over an empty body; the panels that show and raise these come with their
// own work.
Item {
    id: workspace

    // Header bar
    property int bpm: 120
    property int beatsPerBar: 4
    property int ticksPerBeat: 960
    property int playheadTick: 0
    property bool snapEnabled: true
    property bool playing: false            // the transport's play state
    property bool loopEnabled: false
    property bool metronomeOn: false
    property int metronomeSound: 0
    property real metronomeVolume: 0.7
    property bool windowFullScreen: false   // one flag with the window's full-screen state

    // Arrangement (lengths in logical pixels; zoom 1 is 40 px per beat and 64 px per track row)
    property real playheadSeconds: 0
    property real zoomX: 1
    property real zoomY: 1
    property real scrollX: 0
    property real scrollY: 0
    readonly property real lanesLeft: 0
    readonly property real maxScrollX: 0
    readonly property real maxScrollY: 0
    readonly property real arrangementWidth: 0
    // Window position of the lanes: x their left edge, y the canvas top above its 25 px ruler.
    readonly property point timelineOrigin: Qt.point(0, 0)
    property real loopStart: 0              // beats
    property real loopEnd: 16
    property var clips: [
        { name: "Drums A", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 0, length: 4, track: 0, isMidi: true, selected: false },
        { name: "Bass A", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 1, length: 8, track: 1, isMidi: true, selected: false },
        { name: "Vocal Verse", image: "", start: 0, color: 0, fadeIn: 0, fadeOut: 0, gainDb: 0, id: 2, length: 4, track: 2, isMidi: false, selected: false }
    ]
    property var trackNames: ["Drums", "Bass", "Vocal", "Synth"]
    property var trackColors: [0, 0, 0, 0]
    property int barCount: 32
    property int selectedClip: -1

    // Panels
    property int activePanel: -1            // 0 mixer, 1 sampler, 2 piano roll, 3 assistant
    property bool panelOpen: true
    property var detachedPanels: [false, false, false]
    property bool beatOpen: false           // the sound panel's beat toggle

    // Mixer: one row per channel, the tracks and then the master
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

    // Sampler
    property string samplerSampleName: "No Sample"
    property string samplerSamplePath: ""
    property string samplerSampleDetail: ""
    property bool samplerHasSample: false

    // Explorer
    property string explorerSearchText: ""
    property string explorerPath: ""
    property bool explorerCanGoUp: false
    property var explorerEntries: []
    property var explorerHistory: []
    property int explorerHistoryIndex: -1

    // The in-window drag, which the main window routes; the body draws its card.
    property bool dragActive: false
    property bool dragInited: false
    property bool dragOverTimeline: false
    property bool dragFromPool: true
    property string dragName: ""
    property string dragCaption: ""
    property string dragDetail: ""
    property color dragColor: Theme.green
    property real dragX: 0
    property real dragY: 0
    property real dragShownTilt: 0          // degrees
    property int dragTrack: 0
    property real dragBeat: 0

    // clip-at: the clip under a point of a lane, or -1. The main window installs the answer.
    property var clipAtHandler: null
    function clipAt(track: real, x: real, scroll: real, pxPerBeat: real): int {
        return clipAtHandler ? clipAtHandler(track, x, scroll, pxPerBeat) : -1
    }

    // Arrangement canvas
    signal recolorClip(int clipId)
    signal copyClip(int clipId)
    signal deleteClip(int clipId)
    signal clipFadesChanged(int clipId, real fadeIn, real fadeOut)
    signal glueClip(int clipId)
    signal clipMoved(int clipId, int track, real start)
    signal pasteClip(real beat, int track)
    signal renameClip(int clipId, string name)
    signal clipResized(int clipId, int mode, real length, real start)
    signal splitClip(int clipId, real beat)
    signal selectClipsInRect(real x0, real x1, int track0, int track1)
    signal addMidiClip(real startBeat, int track, real length)
    signal openPianoRoll(int clipId)
    signal timelineWheel(real dx, real dy, real x, bool ctrl, bool shift, bool alt, real y)
    signal seek(real beat)
    signal focusRequested()
    // Tracks panel
    signal addTrack(string kindCode)
    signal recolorTrack(int trackIndex, int color)
    // Header bar
    signal closeApp()
    signal loopToggled(bool on)
    signal metronomeSoundEdited(int sound)
    signal metronomeToggled(bool on)
    signal metronomeVolumeEdited(real volume)
    signal minimizeWindow()
    signal playToggled(bool playing)
    signal tempoChanged(real bpm)
    signal themeSelected(int index)
    signal startWindowDrag()
    signal windowDragMoved(real dx, real dy)
    signal windowDragEnded()
    // Clip pools and explorer: a pool entry comes with an empty path, a file with empty caption and detail
    signal beginDrag(string name, string path, string caption, string detail, color color, bool fromPool)
    signal dragMoved(real x, real y)
    signal dragEnded()
    // Explorer
    signal openFolder(string path)
    signal showComputer()
    signal folderUp()
    signal explorerGoToHistory(int index)
    signal openPath(string path)
    signal explorerSearchChanged(string text)
    // Mixer and sound panel
    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal mixerChannelChanged(string parameter, int channel, real value)
    // Panels: 0 mixer, 1 sampler, 2 piano roll
    signal detachPanel(int kind)
    signal loadSample()
    // The body itself
    signal loopRegionChanged(real startBeat, real endBeat)
    signal canvasRectChanged(real x, real y, real w, real h)
    signal clipGainChanged(int clipId, real gainDb)
    signal toolChanged(int tool)
    signal samplerSampleDropped(string name, string path)

    onLoopStartChanged: loopRegionChanged(loopStart, loopEnd)
    onLoopEndChanged: loopRegionChanged(loopStart, loopEnd)
}

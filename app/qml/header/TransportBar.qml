pragma ComponentBehavior: Bound
import QtQuick
import Zorvi.markup
import Zorvi.header

// The transport strip: play and pause, stop, record and loop, the position readout, and the
// metronome, tempo and meter group. It owns the transport's interface state: a control changes its
// flag here first and then reports the new value. The owner writes only bpm, the meter, the ticks per
// beat and the playhead.
Item {
    id: bar

    property int bpm: 120
    property int beatsPerBar: 4
    property int ticksPerBeat: 960
    property int playheadTick: 0
    property bool playing: false
    property bool loopEnabled: false
    property bool recording: false
    property bool metronomeOn: false
    property int metronomeSound: 0
    property real metronomeVolume: 0.7

    readonly property int ticksPerBar: place.ticksPerBar
    readonly property int bar: place.bar
    readonly property int beat: place.beat
    readonly property int tick: place.tick
    readonly property Item tempoBox: tempo

    // Buttons 78, readout 96, the right group; 20 between them and 8 at each end. The spaces are cells of
    // their own that give way, down to 2 between the groups and none at the ends, when the header is short
    // of width (the window at its narrowest), so the bar shrinks instead of running into the tool palette.
    readonly property real rightGroupWidth: 18 + 2 + tempo.implicitWidth + 2 + 36
    readonly property var cells: [{ min: 0, preferred: 8 }, { fixed: 78 }, { min: 2, preferred: 20 }, { fixed: 96 },
                                  { min: 2, preferred: 20 }, { fixed: rightGroupWidth }, { min: 0, preferred: 8 }]
    readonly property var layoutInfo: {
        const info = BoxLayout.info(cells, 0, 0, 0, BoxLayout.Center)
        return { min: info.min, preferred: info.preferred, stretch: 1 }
    }
    readonly property var spans: BoxLayout.solve(cells, width, 0, 0, 0, BoxLayout.Center)
    readonly property alias popup: opener.popup

    TransportPosition {
        id: place
        playheadTick: bar.playheadTick
        ticksPerBeat: bar.ticksPerBeat
        beatsPerBar: bar.beatsPerBar
    }

    signal playToggled(bool playing)
    signal loopToggled(bool on)
    signal recordToggled(bool on)
    signal metronomeToggled(bool on)
    signal metronomeSoundEdited(int sound)
    signal metronomeVolumeEdited(real volume)
    signal tempoChanged(real bpm)
    signal focusReleased()

    height: 19
    implicitWidth: layoutInfo.preferred

    Row {
        objectName: "transportButtons"
        x: bar.spans[1].pos
        y: 0.5
        spacing: 2
        IconButton {
            objectName: "playButton"
            icon: bar.playing ? "pause" : "play"
            iconColor: bar.playing ? Theme.accent : Theme.text
            onClicked: {
                bar.playing = !bar.playing
                bar.playToggled(bar.playing)
            }
        }
        IconButton {
            objectName: "stopButton"
            icon: "stop"
            onClicked: {
                bar.playing = false
                bar.playToggled(false)
            }
        }
        IconButton {
            objectName: "recordButton"
            icon: "record"
            iconColor: bar.recording ? Theme.red : Theme.text
            onClicked: {
                bar.recording = !bar.recording
                bar.recordToggled(bar.recording)
            }
        }
        IconButton {
            objectName: "loopButton"
            icon: "loop"
            active: bar.loopEnabled
            activeBackground: Theme.themeIndex === 6 ? Theme.accent : Theme.border
            activeIconColor: Theme.themeIndex === 6 ? Theme.textOnAccent : Theme.accent
            pressedIconColor: bar.loopEnabled ? Theme.accent : Theme.text
            onClicked: {
                bar.loopEnabled = !bar.loopEnabled
                bar.loopToggled(bar.loopEnabled)
            }
        }
    }

    PositionReadout {
        objectName: "positionReadout"
        x: bar.spans[3].pos
        y: 0.5
        text: place.text
    }

    Row {
        x: bar.spans[5].pos
        y: 0.5
        spacing: 2
        MetronomeButton {
            id: metronome
            objectName: "metronomeButton"
            metronomeOn: bar.metronomeOn
            // Only a switched-on metronome shows the beat.
            playheadTick: bar.metronomeOn ? bar.playheadTick : 0
            ticksPerBeat: bar.ticksPerBeat
            onToggled: {
                bar.metronomeOn = !bar.metronomeOn
                bar.metronomeToggled(bar.metronomeOn)
            }
            onPopupRequested: bar.openMetronomePopup()
        }
        TempoBox {
            id: tempo
            objectName: "tempoBox"
            width: implicitWidth
            bpm: bar.bpm
            onTempoRequested: (value) => bar.tempoChanged(value)
            onFocusReleased: bar.focusReleased()
        }
        MeterBox {
            objectName: "meterBox"
            beatsPerBar: bar.beatsPerBar
        }
    }

    PopupOpener { id: opener; source: "MetronomePopup.qml" }

    function openMetronomePopup() {
        const opened = opener.open(bar, { x: bar.width - 245, y: 23, metronomeSound: bar.metronomeSound,
                                          metronomeVolume: bar.metronomeVolume })
        opened.metronomeSound = Qt.binding(() => bar.metronomeSound)
        opened.metronomeVolume = Qt.binding(() => bar.metronomeVolume)
        opened.soundChosen.connect((index) => bar.chooseSound(index))
        opened.volumeChosen.connect((share) => bar.chooseVolume(share))
        opened.open()
    }

    function chooseSound(index: int) {
        metronomeSound = index
        metronomeSoundEdited(index)
    }

    // The bar's position as a share of its length, held within 0 … 1.
    function chooseVolume(share: real) {
        metronomeVolume = Math.max(Math.min(share, 1), 0)
        metronomeVolumeEdited(metronomeVolume)
    }
}

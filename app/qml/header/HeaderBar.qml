import QtQuick

// Stand-in for the header bar (logo, menus, tool palette, transport bar, window controls): the
// values the body links to it and the events it raises, over an empty bar of its size. The header
// bar's own work fills it in without renaming these.
Rectangle {
    id: header

    // The transport bar's values, passed through the header.
    property int bpm: 120
    property int beatsPerBar: 4
    property int ticksPerBeat: 960
    property int playheadTick: 0
    property bool playing: false
    property bool loopEnabled: false
    property bool metronomeOn: false
    property int metronomeSound: 0
    property real metronomeVolume: 0.7
    // The header's own switches.
    property bool snapEnabled: true
    property bool followPlayhead: true
    property bool windowFullScreen: false

    signal closeApp()
    signal minimizeWindow()
    signal startWindowDrag()
    signal windowDragMoved(real dx, real dy)
    signal windowDragEnded()
    signal themeSelected(int index)
    // The transport bar's events; the metronome's two carry the Edited names, as the values
    // above already own the Changed ones.
    signal playToggled(bool playing)
    signal loopToggled(bool on)
    signal tempoChanged(real bpm)
    signal metronomeToggled(bool on)
    signal metronomeSoundEdited(int sound)
    signal metronomeVolumeEdited(real volume)
    // The tool palette's choice, 0 select … 5 erase.
    signal toolChanged(int tool)

    implicitHeight: 34
    color: Theme.surface
}

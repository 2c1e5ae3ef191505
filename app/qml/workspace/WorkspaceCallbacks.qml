import QtQuick

// The callbacks of the main window's body (Workspace.qml), each raised when a panel reports the
// user's action and relayed by the main window to its own callback of the same name and arguments.
// Only the body changes arguments on the way (WorkspaceRouting.js).
Item {
    // Arrangement canvas
    signal recolorClip(int clipId)
    signal copyClip(int clipId)
    signal deleteClip(int clipId)
    signal clipFadesChanged(int clipId, real fadeIn, real fadeOut)
    signal clipGainChanged(int clipId, real gainDb)
    signal glueClip(int clipId)
    signal clipMoved(int clipId, int track, real start)
    signal pasteClip(real beat, int track)
    signal renameClip(int clipId, string name)
    signal clipResized(int clipId, int mode, real length, real start)
    signal splitClip(int clipId, real beat)         // beats from the clip's start
    signal selectClipsInRect(real x0, real x1, int track0, int track1)
    signal addMidiClip(real startBeat, int track, real length)
    signal openPianoRoll(int clipId)
    signal timelineWheel(real dx, real dy, real x, bool ctrl, bool shift, bool alt, real y)
    signal seek(real beat)
    signal focusRequested()
    // Tracks panel
    signal addTrack(string kindCode)
    signal recolorTrack(int trackIndex, int color)
    // Header bar: its window controls, its theme list, its transport bar and its tool palette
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
    signal toolChanged(int tool)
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
    signal explorerFileChosen(string path)
    // Mixer and sound panel
    signal addInsert(int channel)
    signal removeInsert(int channel, int slot)
    signal toggleInsert(int channel, int slot)
    signal mixerChannelChanged(string parameter, int channel, real value)
    // Panels: 0 mixer, 1 sampler, 2 piano roll
    signal detachPanel(int kind)
    signal loadSample()
    // The body itself: its loop region and, every 50 ms, the track lanes' window rectangle
    signal loopRegionChanged(real startBeat, real endBeat)
    signal canvasRectChanged(real x, real y, real w, real h)
    signal samplerSampleDropped(string name, string path)
}

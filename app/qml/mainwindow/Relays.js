.pragma library
// The callbacks that the main window passes on unchanged, by name.

// Body callbacks raised again as the window's callbacks of the same name.
var workspace = [
    "recolorClip", "copyClip", "deleteClip", "clipFadesChanged", "glueClip", "clipMoved", "pasteClip",
    "renameClip", "clipResized", "splitClip", "selectClipsInRect", "addMidiClip", "openPianoRoll",
    "timelineWheel", "seek",
    "addTrack", "recolorTrack",
    "closeApp", "loopToggled", "metronomeSoundEdited", "metronomeToggled", "metronomeVolumeEdited",
    "minimizeWindow", "playToggled", "tempoChanged", "themeSelected", "startWindowDrag",
    "windowDragMoved", "windowDragEnded",
    "beginDrag", "dragMoved", "dragEnded",
    "openFolder", "showComputer", "folderUp", "explorerGoToHistory", "openPath", "explorerSearchChanged",
    "addInsert", "removeInsert", "toggleInsert", "mixerChannelChanged",
    "detachPanel", "loopRegionChanged", "canvasRectChanged",
    "clipGainChanged", "toolChanged", "samplerSampleDropped"
]

// Beat sequencer panel callbacks raised again as the window's private callbacks. The panel's close,
// play and step toggle do more on the way and have handlers of their own.
var beatPanel = [
    ["clearPattern", "beatClearPattern"], ["clearRow", "beatClearRow"], ["addRow", "beatAddRow"],
    ["duplicateRow", "beatDuplicateRow"], ["deletePattern", "beatDeletePattern"],
    ["removeRow", "beatRemoveRow"], ["addPattern", "beatAddPattern"],
    ["duplicatePattern", "beatDuplicatePattern"], ["setStepCount", "beatSetStepCount"],
    ["humanizeEdited", "beatHumanizeChanged"], ["insertSteps", "beatInsertSteps"],
    ["selectPattern", "beatSelectPattern"], ["previewRow", "beatPreviewRow"],
    ["openRowInSampler", "beatOpenRowInSampler"], ["swingEdited", "beatSwingChanged"],
    ["rowParamChanged", "beatRowParamChanged"], ["selectRow", "beatSelectRow"]
]

// The window's private beat callbacks and the BeatSequencerState callbacks they raise, where the
// application's handlers are.
var beatState = [
    ["beatClearPattern", "clearPattern"], ["beatClearRow", "clearRow"], ["beatAddRow", "addRow"],
    ["beatDuplicateRow", "duplicateRow"], ["beatDeletePattern", "deletePattern"],
    ["beatRemoveRow", "removeRow"], ["beatAddPattern", "addPattern"],
    ["beatDuplicatePattern", "duplicatePattern"], ["beatSetStepCount", "setStepCount"],
    ["beatHumanizeChanged", "humanizeEdited"], ["beatInsertSteps", "insertSteps"],
    ["beatSelectPattern", "selectPattern"], ["beatPreviewRow", "previewRow"],
    ["beatOpenRowInSampler", "openRowInSampler"], ["beatToggleStep", "toggleStep"],
    ["beatSwingChanged", "swingEdited"], ["beatRowParamChanged", "rowParamChanged"],
    ["beatSelectRow", "selectRow"]
]

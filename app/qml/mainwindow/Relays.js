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
    "explorerFileChosen",
    "addInsert", "removeInsert", "toggleInsert", "mixerChannelChanged",
    "detachPanel", "loopRegionChanged", "canvasRectChanged",
    "clipGainChanged", "toolChanged", "samplerSampleDropped"
]

// The beat sequencer panel's requests: the panel's callback, the window's private callback it is raised
// again as, and the BeatSequencerState callback which that one raises, where the application's handlers
// are. The step toggle does more on its way from the panel and has a handler of its own (no panel name
// here); the panel's close and play go elsewhere.
var beat = [
    ["clearPattern", "beatClearPattern", "clearPattern"],
    ["clearRow", "beatClearRow", "clearRow"],
    ["copyPattern", "beatCopyPattern", "copyPattern"],
    ["copyRow", "beatCopyRow", "copyRow"],
    ["addRow", "beatAddRow", "addRow"],
    ["duplicateRow", "beatDuplicateRow", "duplicateRow"],
    ["deletePattern", "beatDeletePattern", "deletePattern"],
    ["removeRow", "beatRemoveRow", "removeRow"],
    ["addPattern", "beatAddPattern", "addPattern"],
    ["duplicatePattern", "beatDuplicatePattern", "duplicatePattern"],
    ["setStepCount", "beatSetStepCount", "setStepCount"],
    ["humanizeEdited", "beatHumanizeChanged", "humanizeEdited"],
    ["insertSteps", "beatInsertSteps", "insertSteps"],
    ["selectPattern", "beatSelectPattern", "selectPattern"],
    ["previewRow", "beatPreviewRow", "previewRow"],
    ["openRowInSampler", "beatOpenRowInSampler", "openRowInSampler"],
    ["", "beatToggleStep", "toggleStep"],
    ["swingEdited", "beatSwingChanged", "swingEdited"],
    ["rowParamChanged", "beatRowParamChanged", "rowParamChanged"],
    ["selectRow", "beatSelectRow", "selectRow"]
]

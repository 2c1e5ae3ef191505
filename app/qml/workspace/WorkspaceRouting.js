.pragma library
.import "Num.js" as Num
.import "Models.js" as Models

// How the panels' actions leave the body: most as the Workspace callback of the same name with the
// same arguments, which the main window relays to its own; the rest are answered or changed here.

// [panel, the panel's signal, the Workspace callback] passed on unchanged.
var relays = [
    ["header", "closeApp", "closeApp"],
    ["header", "minimizeWindow", "minimizeWindow"],
    ["header", "startWindowDrag", "startWindowDrag"],
    ["header", "windowDragMoved", "windowDragMoved"],
    ["header", "windowDragEnded", "windowDragEnded"],
    ["header", "themeSelected", "themeSelected"],
    ["header", "playToggled", "playToggled"],
    ["header", "tempoChanged", "tempoChanged"],
    ["header", "metronomeToggled", "metronomeToggled"],
    ["header", "metronomeSoundEdited", "metronomeSoundEdited"],
    ["header", "metronomeVolumeEdited", "metronomeVolumeEdited"],
    ["header", "focusReleased", "focusRequested"],
    ["tracksPanel", "addTrack", "addTrack"],
    ["tracksPanel", "recolorTrack", "recolorTrack"],
    ["tracksPanel", "mixerChannelChanged", "mixerChannelChanged"],
    ["tracksPanel", "focusReleased", "focusRequested"],
    ["canvas", "recolorClip", "recolorClip"],
    ["canvas", "copyClip", "copyClip"],
    ["canvas", "deleteClip", "deleteClip"],
    ["canvas", "clipFadesChanged", "clipFadesChanged"],
    ["canvas", "clipGainChanged", "clipGainChanged"],
    ["canvas", "glueClip", "glueClip"],
    ["canvas", "clipMoved", "clipMoved"],
    ["canvas", "pasteClip", "pasteClip"],
    ["canvas", "renameClip", "renameClip"],
    ["canvas", "clipResized", "clipResized"],
    ["canvas", "splitClip", "splitClip"],
    ["canvas", "addMidiClip", "addMidiClip"],
    ["canvas", "openPianoRoll", "openPianoRoll"],
    ["canvas", "timelineWheel", "timelineWheel"],
    ["canvas", "seek", "seek"],
    ["canvas", "canvasPressed", "focusRequested"],
    ["pianoRoll", "focusReleased", "focusRequested"],
    ["mixer", "addInsert", "addInsert"],
    ["mixer", "removeInsert", "removeInsert"],
    ["mixer", "toggleInsert", "toggleInsert"],
    ["mixer", "mixerChannelChanged", "mixerChannelChanged"],
    ["mixer", "focusReleased", "focusRequested"],
    ["sampler", "loadClicked", "loadSample"],
    ["explorer", "dragMoved", "dragMoved"],
    ["explorer", "dragEnded", "dragEnded"],
    ["explorer", "openFolder", "openFolder"],
    ["explorer", "showComputer", "showComputer"],
    ["explorer", "folderUp", "folderUp"],
    ["explorer", "goToHistory", "explorerGoToHistory"],
    ["explorer", "openPath", "openPath"],
    ["explorer", "searchChanged", "explorerSearchChanged"],
    ["explorer", "fileChosen", "explorerFileChosen"]
]

// What a panel's actions do beyond a relay, by the panel's name in `relays`; the clip pools are "pool"
// (the docked one and the floating box's), the floating box itself "poolBox".
var wiring = {
    header: (ws, header) => {
        // The loop switch is stored first, so the arrangement shows the loop whoever handles the callback.
        header.loopToggled.connect(on => {
            ws.loopEnabled = on
            ws.loopToggled(on)
        })
        // The tool palette's choice drives the arrangement's tool and, through the window, the cursor.
        header.toolChanged.connect(tool => {
            ws.currentTool = tool
            ws.toolChanged(tool)
        })
    },
    soundPanel: (ws, soundPanel) => {
        // The master volume is the mixer's last row. Without rows there is no master: nothing to write.
        soundPanel.volumeEdited.connect(value => {
            const rows = Models.count(ws.mixerVolumes)
            if (rows <= 0)
                return
            const list = Models.withRow(ws.mixerVolumes, rows - 1, value)
            if (list !== ws.mixerVolumes)
                ws.mixerVolumes = list
            ws.mixerChannelChanged("volume", Num.toInt(rows - 1), value)
        })
    },
    canvas: (ws, canvas) => {
        canvas.clipSelected.connect(clipId => ws.selectedClip = clipId)
        canvas.selectClipsInRect.connect((x0, x1, track0, track1) =>
            ws.selectClipsInRect(x0, x1, Num.toInt(track0), Num.toInt(track1)))
    },
    tracksPanel: (ws, tracksPanel) => {
        tracksPanel.trackClicked.connect(index => ws.selectedTrack = index)
        // Alt with the wheel over the list is the lanes' Alt-wheel at the same height.
        tracksPanel.zoomWheel.connect((dx, dy, y) => ws.timelineWheel(dx, dy, 0, false, false, true, y))
    },
    mixer: (ws, mixer) => mixer.detachClicked.connect(() => ws.detachPanel(0)),
    sampler: (ws, sampler) => sampler.detachClicked.connect(() => ws.detachPanel(1)),
    pianoRoll: (ws, pianoRoll) => pianoRoll.detach.connect(() => ws.detachPanel(2)),
    // A pool entry is no file: its path is empty, and its card shows its position and length. A clip's
    // id goes with it (−1 for a pattern), so that the drop can place a copy of that very clip.
    pool: (ws, pool) => {
        pool.clipClicked.connect(clipId => ws.selectedClip = clipId)
        pool.dragStarted.connect((name, positionText, lengthText, color, isMidi) => {
            ws.dragClipId = pool.dragClipId
            ws.beginDrag(name, "", positionText, lengthText, color, isMidi)
        })
        pool.dragMoved.connect(ws.dragMoved)
        pool.dragEnded.connect(ws.dragEnded)
    },
    // A file's card shows its name alone; its kind stays behind.
    explorer: (ws, explorer) => {
        explorer.beginDrag.connect((name, path, kind, color, flag) => {
            ws.dragClipId = -1
            ws.beginDrag(name, path, "", "", color, flag)
        })
    },
    // The box holds a clip pool of its own, connected as the docked one is.
    poolBox: (ws, poolBox) => {
        poolBox.closed.connect(() => ws.poolFloating = false)
        connect(ws, "pool", poolBox.pool)
    }
}

// Connects the actions of the body's panel `item`, named as in `relays` and `wiring`. The panels that
// exist with the body are connected at once (`install`); one built the first time it is shown is
// connected then, once.
function connect(ws, name, item) {
    for (const [panel, signal, callback] of relays) {
        if (panel === name)
            item[signal].connect(ws[callback])
    }
    if (wiring[name])
        wiring[name](ws, item)
}

// `parts` names the panels that exist with the body: header, soundPanel, canvas, tracksPanel, explorer
// and the docked clip pool (pool).
function install(ws, parts) {
    for (const name in parts)
        connect(ws, name, parts[name])
}

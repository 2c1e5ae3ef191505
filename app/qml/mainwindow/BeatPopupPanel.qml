import QtQuick
import "Relays.js" as Relays
import "Steps.js" as Steps

// The beat sequencer in the main window's pop-up (see MainWindow.qml), in a file of its own so that
// its types are loaded only when the pop-up first opens; its links and relays come with it. `window`
// is the main window.
BeatSequencerPanel {
    id: beatPopup

    required property MainWindow window

    objectName: "beatPopup"
    title: "BEAT SEQUENCER"
    stepCountOptions: [8, 16, 32, 64]
    windowControls: window.windowControls
    dragActive: window.dragActive
    dragX: window.dragX
    dragY: window.dragY
    onClose: {
        window.beatOpen = false
        window.beatClosed()
    }
    onPlayToggled: (playing) => window.beatPlayRequested(playing)
    // The grid shows the toggle at once; the application hears of it in any case.
    onToggleStep: (flatIndex, on) => {
        const patterns = Steps.withStep(BeatSequencerState.patternSteps, BeatSequencerState.currentPattern,
                                        flatIndex, on)
        if (patterns)
            BeatSequencerState.patternSteps = patterns
        window.beatToggleStep(flatIndex, on)
    }
    Component.onCompleted: {
        for (const [panelName, windowName] of Relays.beat) {
            if (panelName)
                beatPopup[panelName].connect(window[windowName])
        }
    }

    // What the window reads of the panel.
    Binding { target: beatPopup.window; property: "hoverTrack"; value: beatPopup.hoverTrack }
    Binding { target: beatPopup.window; property: "beatRowsScroll"; value: beatPopup.rowsScroll }
    Binding { target: beatPopup.window; property: "beatRowsShown"; value: beatPopup.rowsShown }
    Binding { target: beatPopup.window; property: "beatTitle"; value: beatPopup.title }

    PropertyLink {
        source: BeatSequencerState
        target: beatPopup
        names: ["currentPattern", "stepCount", "humanize", "swing", "playingStep", "patternSteps",
                "patternNames", "rowNames", "rowActive", "rowChannels", "rowPans", "rowSampleNames",
                "rowSolo", "rowVolumes"]
    }
    // One play state for the transport bar and the beat sequencer (the Space key flips it),
    // and one selected row for the panel and the application.
    PropertyLink {
        source: beatPopup.window
        target: beatPopup
        names: ["playing", "selectedBeatRow"]
    }
}

import QtQuick
import QtTest
import Zorvi
import Zorvi.markup
import Zorvi.mixer

// Every readout of the main window shows the song: after each step of a walk of edits (a typed tempo, the
// channels' levels, duplicated patterns, the device's rate and its loss), the status bar, the transport's
// tempo, every mixer strip's dB field and readout, and the clip pool's and pattern list's names each equal
// what the song holds. Every instance is found in the window, so a strip or a row that shows something
// else is named.
TestCase {
    id: testCase
    name: "Readouts"
    when: windowShown
    width: 1380
    height: 880

    Component {
        id: windowComponent
        MainWindow {}
    }

    function all(root, name) {
        const out = []
        const walk = item => {
            if (!item)
                return
            if (item.objectName === name && item.visible)
                out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return out
    }
    function level(volume) {
        return NumberText.fixedEven(VolumeLaw.positionToDb(volume), 1, Qt.locale().decimalPoint)
    }

    // What every readout must show, for the song as the walk left it.
    function mismatches(win, song) {
        const out = []
        const expect = (what, shown, wanted) => {
            if (String(shown) !== String(wanted))
                out.push(what + " shows \"" + shown + "\", the song \"" + wanted + "\"")
        }
        const root = win.contentItem
        expect("status bar tempo", findChild(root, "tempoText").text, song.bpm + " BPM")
        expect("status bar rate", findChild(root, "rateText").text, song.rate)
        expect("status bar format", findChild(root, "depthText").visible ? findChild(root, "depthText").text : "",
               song.depth)
        expect("transport tempo", findChild(findChild(root, "tempoBox"), "tempoField").text, song.bpm)
        const mixer = findChild(root, "mixerPanel")
        const entries = all(mixer, "volumeEntry"), readouts = all(mixer, "volumeReadout")
        expect("mixer strips", entries.length, song.volumes.length)
        for (let i = 0; i < Math.min(entries.length, song.volumes.length); ++i) {
            expect("strip " + i + " dB field", entries[i].text, level(song.volumes[i]))
            expect("strip " + i + " readout", readouts[i].text, level(song.volumes[i]) + " dB")
        }
        const pool = findChild(root, "patternList")
        const rows = all(pool, "title").map(t => t.text)
        expect("pool patterns", JSON.stringify(rows), JSON.stringify(song.patterns))
        return out
    }

    function test_every_readout_shows_the_song_after_each_edit() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        win.panelOpen = true
        win.activePanel = 0
        findChild(win.contentItem, "workspace").dockHeight = 560
        const song = { bpm: 120, rate: "48 kHz", depth: "32-bit float", volumes: [], patterns: ["BEAT SEQUENCER"] }
        const apply = () => {
            win.bpm = song.bpm
            win.soundRate = song.rate
            win.soundDepth = song.depth
            win.mixerVolumes = song.volumes
            BeatSequencerState.patternNames = song.patterns
        }
        const volumes = win.mixerVolumes
        for (let i = 0; i < (volumes.count !== undefined ? volumes.count : volumes.length); ++i)
            song.volumes.push(0.8)
        verify(song.volumes.length > 1, "the window has channels to show")
        const steps = [
            ["tempo 95", () => song.bpm = 95], ["tempo 300", () => song.bpm = 300], ["tempo 20", () => song.bpm = 20],
            ["levels", () => song.volumes = song.volumes.map((v, i) => [0.6, 0.75, 1, 0, 0.69375][i % 5])],
            ["one level", () => song.volumes = song.volumes.map((v, i) => i === 1 ? 0.875 : v)],
            ["duplicates", () => song.patterns = ["BEAT SEQUENCER", "Pattern 2", "Pattern 3", "Pattern 4"]],
            ["44.1 kHz", () => { song.rate = "44.1 kHz"; song.depth = "16-bit" }],
            ["no device", () => { song.rate = "Sem som: sem dispositivo"; song.depth = "" }],
            ["lost", () => song.rate = "Sem som: saída perdida"],
            ["back", () => { song.rate = "48 kHz"; song.depth = "32-bit float" }],
        ]
        const failures = []
        try {
            for (const [label, edit] of steps) {
                edit()
                apply()
                waitForRendering(win.contentItem)
                for (const m of mismatches(win, song))
                    failures.push(label + ": " + m)
            }
        } finally {
            BeatSequencerState.patternNames = []
        }
        compare(failures, [])
    }
}

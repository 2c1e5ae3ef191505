import QtQuick
import QtTest
import Zorvi
import Zorvi.markup
import Zorvi.mixer
import Zorvi.clippool

// Every readout of the main window shows the song: after each step of a walk of edits (a typed tempo, the
// channels' levels, mute and solo, added, renamed and moved clips, renamed tracks, a selected note and its
// changes, duplicated patterns, the device's rate and its loss), the status bar, the transport's tempo,
// every mixer strip's dB field and readout, every track row's name, level and lights, the clip pool's
// clip rows and pattern names and the piano roll's note inspector each equal what the song holds. Every
// instance shown is found in the window, so a strip or a row that shows something else is named.
TestCase {
    id: testCase
    name: "Readouts"
    when: windowShown
    width: 1380
    height: 880

    ListModel { id: noteModel }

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

        // The track rows made for the part of the list in view, each by its own index.
        const names = all(findChild(root, "rowColumn"), "trackName")
        expect("track rows shown", names.length > 0, true)
        for (const name of names) {
            const row = name.parent, i = row.index, what = "track row " + i
            expect(what + " name", name.text, song.tracks[i])
            const volume = findChild(row, "volumeArea")
            // Its level scale and dB readout, where the row is wide enough to show them.
            expect(what + " level", row.volume.toFixed(4), song.volumes[i].toFixed(4))
            if (volume !== null && volume.visible)
                expect(what + " dB readout", findChild(volume, "readout").text, level(song.volumes[i]))
            expect(what + " mute light", findChild(row, "muteButton").active, song.muted[i])
            expect(what + " solo light", findChild(row, "soloButton").active, song.soloed[i])
        }

        // The clip pool's rows, in the song's order.
        const clipList = findChild(root, "clipList")
        const shownClips = all(clipList, "title").map(t => t.text + " | " + findChild(t.parent, "info").text)
        const sep = clipList.separator
        expect("pool clips", JSON.stringify(shownClips), JSON.stringify(song.clips.map(c => c.name + " | "
            + ClipPoolText.info(ClipPoolText.number(c.start, sep), ClipPoolText.number(c.length, sep)))))
        return out
    }

    // The piano roll's inspector (its panel shown for the look): the selected note's start, length and
    // velocity as the song holds them.
    function inspectorMismatches(win, song) {
        const out = []
        const note = song.notes.find(n => n.id === song.selectedNote)
        const editor = findChild(win.contentItem, "pianoRollPanel")
        const field = name => {
            const block = findChild(editor, name)
            return block === null ? "(none)" : findChild(block, name === "velocityBlock" ? "value" : "input").text
        }
        const shown = [field("startBlock"), field("lengthBlock"), field("velocityBlock")]
        const wanted = [note.startText, note.lengthText, String(note.velocity)]
        if (JSON.stringify(shown) !== JSON.stringify(wanted))
            out.push("note inspector shows " + JSON.stringify(shown) + ", the song " + JSON.stringify(wanted))
        return out
    }

    function test_every_readout_shows_the_song_after_each_edit() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        win.panelOpen = true
        win.activePanel = 0
        findChild(win.contentItem, "workspace").dockHeight = 560
        const song = { bpm: 120, rate: "48 kHz", depth: "32-bit float", volumes: [], patterns: ["BEAT SEQUENCER"],
                       tracks: ["Drums", "Bass", "Vocal", "Synth"], muted: [], soloed: [], clips: [],
                       notes: [{ id: 7, pitch: 60, start: 4.5, length: 1, velocity: 100, startText: "2.1.8", lengthText: "1.000" },
                               { id: 9, pitch: 64, start: 0, length: 2, velocity: 90, startText: "1.1.0", lengthText: "2.000" }],
                       selectedNote: 7 }
        // The clip and note models are updated row by row and role by role, as the program's are.
        const sync = (model, rows, roles) => {
            while (model.count > rows.length)
                model.remove(model.count - 1)
            for (let i = 0; i < rows.length; ++i) {
                const row = {}
                for (const role of roles)
                    row[role] = rows[i][role]
                if (i >= model.count)
                    model.append(row)
                else
                    for (const role of roles)
                        if (model.get(i)[role] !== row[role])
                            model.setProperty(i, role, row[role])
            }
        }
        const apply = () => {
            win.bpm = song.bpm
            win.soundRate = song.rate
            win.soundDepth = song.depth
            win.mixerVolumes = song.volumes
            win.mixerMuted = song.muted
            win.mixerSoloed = song.soloed
            win.trackNames = song.tracks
            sync(win.clips, song.clips, Object.keys(song.clips[0]))
            sync(noteModel, song.notes, ["id", "pitch", "start", "length", "velocity"])
            PianoRollState.notes = noteModel
            PianoRollState.selectedNote = song.selectedNote
            BeatSequencerState.patternNames = song.patterns
        }
        const volumes = win.mixerVolumes
        for (let i = 0; i < (volumes.count !== undefined ? volumes.count : volumes.length); ++i) {
            song.volumes.push(0.8)
            song.muted.push(false)
            song.soloed.push(false)
        }
        verify(song.volumes.length > 1, "the window has channels to show")
        for (let i = 0; i < win.clips.count; ++i) {
            const c = win.clips.get(i)
            song.clips.push({ name: c.name, image: "", start: c.start, color: c.color, fadeIn: 0, fadeOut: 0, gainDb: 0,
                              id: c.id, length: c.length, track: c.track, isMidi: c.isMidi, selected: false })
        }
        const clip = id => song.clips.find(c => c.id === id)
        const note = id => song.notes.find(n => n.id === id)
        const steps = [
            ["tempo 95", () => song.bpm = 95], ["tempo 300", () => song.bpm = 300], ["tempo 20", () => song.bpm = 20],
            ["levels", () => song.volumes = song.volumes.map((v, i) => [0.6, 0.75, 1, 0, 0.69375][i % 5])],
            ["one level", () => song.volumes = song.volumes.map((v, i) => i === 1 ? 0.875 : v)],
            ["duplicates", () => song.patterns = ["BEAT SEQUENCER", "Pattern 2", "Pattern 3", "Pattern 4"]],
            ["44.1 kHz", () => { song.rate = "44.1 kHz"; song.depth = "16-bit" }],
            ["no device", () => { song.rate = "Sem som: sem dispositivo"; song.depth = "" }],
            ["lost", () => song.rate = "Sem som: saída perdida"],
            ["back", () => { song.rate = "48 kHz"; song.depth = "32-bit float" }],
            ["add a clip", () => song.clips.push({ name: "MIDI", image: "", start: 12, color: 3, fadeIn: 0, fadeOut: 0,
                                                   gainDb: 0, id: 3, length: 4, track: 3, isMidi: true, selected: false })],
            ["rename it", () => clip(3).name = "Hook"],
            ["move it", () => { clip(3).start = 20.5; clip(3).track = 1 }],
            ["resize another", () => clip(1).length = 6.25],
            ["rename a track", () => song.tracks = ["Drums", "Bass", "Lead", "Synth"]],
            ["a track's level", () => song.volumes = song.volumes.map((v, i) => i === 2 ? 0.3 : v)],
            ["mute", () => song.muted = song.muted.map((m, i) => i === 0)],
            ["solo", () => song.soloed = song.soloed.map((m, i) => i === 2)],
            ["unmute", () => song.muted = song.muted.map(() => false)],
            ["tempo 140", () => song.bpm = 140],
            ["select another note", () => song.selectedNote = 9],
            ["move the note", () => { note(9).start = 6.25; note(9).startText = "2.3.4" }],
            ["lengthen it", () => { note(9).length = 3.5; note(9).lengthText = "3.500" }],
            ["its velocity", () => note(9).velocity = 127],
        ]
        const failures = []
        try {
            for (const [label, edit] of steps) {
                edit()
                apply()
                waitForRendering(win.contentItem)
                for (const m of mismatches(win, song))
                    failures.push(label + ": " + m)
                // The piano roll shares the dock with the mixer: shown for a look at its inspector.
                win.activePanel = 2
                waitForRendering(win.contentItem)
                for (const m of inspectorMismatches(win, song))
                    failures.push(label + ": " + m)
                win.activePanel = 0
            }
        } finally {
            BeatSequencerState.patternNames = []
            PianoRollState.selectedNote = -1
            PianoRollState.notes = []
        }
        compare(failures, [])
    }
}

import QtQuick
import QtTest
import Zorvi
import Zorvi.mixer
import ZorviTest

// Every text field of the window takes typing whatever panel is open, and after Return or Escape hands
// the keyboard back to the shortcuts, so the next Space plays and Ctrl+Z undoes (in a floating window
// too, through the main window). Return asks for what was typed, Escape for nothing. The fields come
// from the markup itself: every component whose file declares a text field must be reached by a row.
TestCase {
    id: testCase
    name: "FieldKeys"
    when: windowShown

    Component {
        id: mainComponent
        MainWindow {}
    }
    Component {
        id: floatingComponent
        FloatingToolWindow { kind: 0 }
    }
    SignalSpy { id: spy }
    ListModel { id: noteModel }

    function cleanup() {
        PianoRollState.selectedNote = -1
        PianoRollState.notes = []
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function listen(win, signalName) {
        spy.signalName = ""
        spy.target = win
        spy.signalName = signalName
        spy.clear()
    }

    // The first clip view of the arrangement that is audio (a double click on its name renames it).
    function audioClip(win) {
        const walk = (item) => {
            if (item.renaming !== undefined && item.clipName !== undefined && !item.isMidi && item.visible
                && item.objectName !== "ghostClip")
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = walk(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        const clip = walk(part(win.contentItem, "arrangementCanvas"))
        verify(clip, "the window shows an audio clip")
        return clip
    }

    function rows() {
        const tempo = (win) => part(part(win.contentItem, "tempoBox"), "tempoField")
        const mixerDb = (win) => part(part(win.contentItem, "mixerPanel"), "volumeEntry")
        const trackDb = (win) => part(part(win.contentItem, "tracksPanel"), "readout")
        const panel = (number) => (win) => { win.panelOpen = true; win.activePanel = number }
        // The dock tall enough for the strips' dB fields, the track list wide enough for its readouts.
        const tallDock = (win) => { panel(0)(win); part(win.contentItem, "workspace").dockHeight = 560 }
        const wideTracks = (win) => part(win.contentItem, "workspace").tracksWidth = 420
        const rename = (win) => {
            const clip = audioClip(win)
            mouseDoubleClickSequence(clip, 12, 6)
            tryVerify(() => findChild(clip, "renameInput") !== null, 30000, "a double click on the name renames")
            testCase.renamed = clip.clipId
        }
        const renameInput = (win) => part(win.contentItem, "renameInput")
        const db = ["volume", 0, VolumeLaw.entryPosition("0")]
        const selectedNote = (win) => {
            noteModel.clear()
            noteModel.append({ id: 7, pitch: 60, start: 4.5, length: 1, velocity: 100 })
            PianoRollState.notes = noteModel
            PianoRollState.selectedNote = 7
            panel(2)(win)
        }
        return [
            { tag: "tempo field", covers: "TempoBox", component: mainComponent, open: (win) => {}, field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "tempo field, beat sequencer open", component: mainComponent, open: (win) => win.beatOpen = true,
              field: tempo, typed: "125", signal: "tempoChanged", args: [125], after: "playToggled",
              keysBack: "beatLayer" },
            { tag: "tempo field, mixer open", component: mainComponent, open: panel(0), field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "tempo field, piano roll open", component: mainComponent, open: panel(2), field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "docked mixer dB field", covers: "VolumeEntry", component: mainComponent, open: tallDock,
              field: mixerDb, typed: "0", signal: "mixerChannelChanged", args: db, after: "playToggled" },
            { tag: "track row dB field", covers: "TrackRowVolume", component: mainComponent, open: wideTracks,
              field: trackDb, typed: "0", signal: "mixerChannelChanged", args: db, after: "playToggled" },
            { tag: "floating mixer dB field", component: floatingComponent, open: (win) => {}, field: mixerDb,
              typed: "0", signal: "mixerChannelChanged", args: db, after: "shortcut" },
            { tag: "clip rename field", covers: "ClipRenameField", component: mainComponent, open: rename,
              field: renameInput, typed: "Hook", signal: "renameClip", args: () => [testCase.renamed, "Hook"],
              after: "playToggled", clicked: true },
            { tag: "explorer search field", covers: "ExplorerSearchBox", component: mainComponent, open: (win) => {},
              field: (win) => part(win.contentItem, "searchInput"), typed: "kick", after: "playToggled" },
            { tag: "sound panel gain field", covers: "SoundParameterCell", component: mainComponent,
              open: (win) => {}, field: (win) => part(part(win.contentItem, "gainCell"), "field"), typed: "3",
              after: "playToggled" },
            { tag: "note editor's start field", covers: "NoteField", component: mainComponent, open: selectedNote,
              field: (win) => part(part(win.contentItem, "startBlock"), "input"), typed: "", after: "playToggled" },
        ]
    }

    // The clip the rename row renames.
    property int renamed: -1

    function test_every_field_has_a_row() {
        const declared = MarkupIndex.components().filter(c => c.hasField).map(c => c.name).sort()
        verify(declared.length > 3, "the markup's fields were read: " + declared)
        const covered = new Set(rows().map(r => r.covers).filter(c => c !== undefined))
        for (const name of declared)
            verify(covered.has(name), name + " declares a text field that no row of the table reaches")
    }

    function test_a_field_takes_typing_and_gives_the_keyboard_back_data() {
        const all = []
        for (const row of rows()) {
            all.push(Object.assign({}, row, { tag: row.tag + ", Return", key: Qt.Key_Return }))
            all.push(Object.assign({}, row, { tag: row.tag + ", Escape", key: Qt.Key_Escape }))
        }
        return all
    }

    function test_a_field_takes_typing_and_gives_the_keyboard_back(data) {
        const win = createTemporaryObject(data.component, testCase)
        verify(win)
        win.show()
        win.requestActivate()
        waitForRendering(win.contentItem)
        const keyScope = part(win.contentItem, "keyScope")
        tryVerify(() => keyScope.activeFocus, 30000, "the shortcuts have the keyboard at first")
        data.open(win)
        waitForRendering(win.contentItem)
        const field = data.field(win)
        if (!data.clicked)
            mouseClick(field)
        verify(field.activeFocus, "a click puts the cursor in the field")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        listen(win, data.signal || "")
        for (const c of data.typed)
            keyClick(c)
        keyClick(data.key)
        if (data.signal && data.key === Qt.Key_Return) {
            compare(spy.count, 1, "Return asks for the typed value")
            const want = typeof data.args === "function" ? data.args() : data.args
            const got = Array.from(spy.signalArguments[0])
            compare(got.length, want.length)
            want.forEach((w, i) => typeof w === "number" ? fuzzyCompare(got[i], w, 1e-6) : compare(got[i], w))
        } else if (data.signal) {
            compare(spy.count, 0, "Escape asks for nothing")
        }
        // Back to the shortcuts, or to the layer in front, whose Escape closes it and which hands them the rest.
        const home = part(win.contentItem, data.keysBack || "keyScope")
        tryVerify(() => home.activeFocus, 30000, "the field gave the keyboard back")
        listen(win, data.after)
        keyClick(Qt.Key_Space)
        compare(spy.count, 1, data.after + " after the field")
    }
}

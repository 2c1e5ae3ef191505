import QtQuick
import QtTest
import Zorvi
import Zorvi.mixer

// The window's text fields take typing whatever panel is open, and after Return hand the keyboard
// back to the shortcuts, so the next Space plays (in a floating window too, through the main window).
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

    function test_a_field_takes_typing_and_gives_the_keyboard_back_data() {
        const tempo = (win) => part(part(win.contentItem, "tempoBox"), "tempoField")
        const dockedDb = (win) => part(part(win.contentItem, "mixerPanel"), "volumeEntry")
        const floatingDb = (win) => part(part(win.contentItem, "mixerPanel"), "volumeEntry")
        const trackDb = (win) => part(part(win.contentItem, "tracksPanel"), "readout")
        const panel = (number) => (win) => { win.panelOpen = true; win.activePanel = number }
        // The dock tall enough for the strips' dB fields, the track list wide enough for its readouts.
        const tallDock = (win) => { panel(0)(win); part(win.contentItem, "workspace").dockHeight = 560 }
        const wideTracks = (win) => part(win.contentItem, "workspace").tracksWidth = 420
        return [
            { tag: "tempo field", component: mainComponent, open: (win) => {}, field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "tempo field, beat sequencer open", component: mainComponent, open: (win) => win.beatOpen = true,
              field: tempo, typed: "125", signal: "tempoChanged", args: [125], after: "playToggled",
              keysBack: "beatLayer" },
            { tag: "tempo field, mixer open", component: mainComponent, open: panel(0), field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "tempo field, piano roll open", component: mainComponent, open: panel(2), field: tempo,
              typed: "125", signal: "tempoChanged", args: [125], after: "playToggled" },
            { tag: "docked mixer dB field", component: mainComponent, open: tallDock, field: dockedDb,
              typed: "0", signal: "mixerChannelChanged", args: ["volume", 0, VolumeLaw.entryPosition("0")],
              after: "playToggled" },
            { tag: "track row dB field", component: mainComponent, open: wideTracks, field: trackDb,
              typed: "0", signal: "mixerChannelChanged", args: ["volume", 0, VolumeLaw.entryPosition("0")],
              after: "playToggled" },
            { tag: "floating mixer dB field", component: floatingComponent, open: (win) => {}, field: floatingDb,
              typed: "0", signal: "mixerChannelChanged", args: ["volume", 0, VolumeLaw.entryPosition("0")],
              after: "shortcut" },
        ]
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
        mouseClick(field)
        verify(field.activeFocus, "a click puts the cursor in the field")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        listen(win, data.signal)
        for (const c of data.typed)
            keyClick(c)
        keyClick(Qt.Key_Return)
        compare(spy.count, 1, "Return asks for the typed value")
        const got = Array.from(spy.signalArguments[0])
        compare(got.length, data.args.length)
        data.args.forEach((want, i) => typeof want === "number" ? fuzzyCompare(got[i], want, 1e-6) : compare(got[i], want))
        // Back to the shortcuts, or to the layer in front, whose Escape closes it and which hands them the rest.
        verify(part(win.contentItem, data.keysBack || "keyScope").activeFocus, "Return gave the keyboard back")
        listen(win, data.after)
        keyClick(Qt.Key_Space)
        compare(spy.count, 1, data.after + " after Return")
    }
}

import QtQuick
import QtTest
import Zorvi

// The piano roll's choosers give the keyboard back to the window's shortcuts after a choice or an
// Escape, in the main window and in a floating one, so the undo keys and Space work again at once and
// no Space picks an entry; and the floating window answers the undo keys itself.
TestCase {
    id: testCase
    name: "PianoRollKeys"
    when: windowShown

    Component {
        id: mainComponent
        MainWindow {}
    }
    Component {
        id: floatingComponent
        FloatingToolWindow { kind: 2 }
    }
    SignalSpy { id: spy }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function shown(component) {
        const win = createTemporaryObject(component, testCase)
        verify(win)
        win.show()
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryVerify(() => part(win.contentItem, "keyScope").activeFocus, 30000, "the shortcuts have the keyboard at first")
        return win
    }
    function listen(win, signalName) {
        spy.target = win
        spy.signalName = signalName
        spy.clear()
    }
    // Opens a chooser's list and clicks its entry `row`.
    function choose(chooser, row) {
        mouseClick(chooser)
        tryVerify(() => chooser.popup.opened, 30000)
        const entry = chooser.popup.contentItem.itemAtIndex(row)
        verify(entry, "entry " + row)
        mouseClick(entry)
        tryVerify(() => !chooser.popup.visible, 30000)
    }
    // Each of the keys raises its callback once (a floating window's `shortcut`, with the callback's name).
    function expectKeys(win, keys) {
        for (const [key, modifiers, signalName] of keys) {
            const floating = win.shortcut !== undefined
            listen(win, floating ? "shortcut" : signalName)
            keyClick(key, modifiers)
            compare(spy.count, 1, signalName)
            if (floating)
                compare(spy.signalArguments[0][0], signalName)
        }
    }

    function test_a_choice_gives_the_main_windows_shortcuts_the_keyboard_back() {
        const win = shown(mainComponent)
        win.panelOpen = true
        win.activePanel = 2
        const panel = part(win.contentItem, "pianoRollPanel")
        const keyScope = part(win.contentItem, "keyScope")
        waitForRendering(win.contentItem)
        choose(part(panel, "divisionSelector"), 2)
        compare(panel.snapDivision, 4)
        verify(keyScope.activeFocus, "the division selector gave the keyboard back")
        expectKeys(win, [[Qt.Key_Z, Qt.ControlModifier, "undo"], [Qt.Key_Y, Qt.ControlModifier, "redo"],
                         [Qt.Key_Space, Qt.NoModifier, "playToggled"]])
        verify(!part(panel, "divisionSelector").popup.visible, "Space played instead of opening the list")

        mouseClick(part(panel, "scaleButton"))
        const dialog = part(panel, "scaleDialog")
        choose(part(dialog, "tonicChooser"), 2)
        compare(panel.scaleTonic, "D")
        verify(keyScope.activeFocus, "the scale assistant's choosers give it back too")
    }

    function test_escape_in_a_chooser_gives_the_keyboard_back_and_picks_nothing_data() {
        const cases = []
        for (const [where, component] of [["main window", mainComponent], ["floating window", floatingComponent]]) {
            for (const chooser of ["divisionSelector", "tonicChooser", "scaleChooser"])
                cases.push({ tag: chooser + " in the " + where, component: component, chooser: chooser })
        }
        return cases
    }
    function test_escape_in_a_chooser_gives_the_keyboard_back_and_picks_nothing(data) {
        const win = shown(data.component)
        if (data.component === mainComponent) {
            win.panelOpen = true
            win.activePanel = 2
        }
        const panel = part(win.contentItem, "pianoRollPanel")
        const keyScope = part(win.contentItem, "keyScope")
        waitForRendering(win.contentItem)
        if (data.chooser !== "divisionSelector")
            panel.toggleScaleDialog()
        const chooser = part(panel, data.chooser)
        const before = [panel.snapDivision, panel.scaleTonic, panel.scaleName]
        mouseClick(chooser)
        tryVerify(() => chooser.popup.opened, 30000)
        keyClick(Qt.Key_Down)  // another entry highlighted, not chosen
        keyClick(Qt.Key_Escape)
        tryVerify(() => !chooser.popup.visible, 30000)
        tryVerify(() => keyScope.activeFocus, 30000, "Escape gave the keyboard back")
        for (let i = 0; i < 2; ++i) {
            keyClick(Qt.Key_Space)
            verify(!chooser.popup.visible, "Space does not open the list")
        }
        compare([panel.snapDivision, panel.scaleTonic, panel.scaleName], before, "nothing was picked")
        expectKeys(win, [[Qt.Key_Z, Qt.ControlModifier, "undo"]])
    }

    function test_the_floating_piano_roll_answers_the_undo_keys() {
        const win = shown(floatingComponent)
        const panel = part(win.contentItem, "pianoRollPanel")
        const keyScope = part(win.contentItem, "keyScope")
        expectKeys(win, [[Qt.Key_Z, Qt.ControlModifier, "undo"], [Qt.Key_Y, Qt.ControlModifier, "redo"],
                         [Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier, "redo"]])
        choose(part(panel, "divisionSelector"), 0)
        compare(panel.snapDivision, 1)
        verify(keyScope.activeFocus, "the division selector gave the keyboard back")
        expectKeys(win, [[Qt.Key_Z, Qt.ControlModifier, "undo"]])
    }
}

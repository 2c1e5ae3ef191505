import QtQuick
import QtTest
import Zorvi
import ZorviTest

// Every pop-up, chooser, menu, dialog, layer and floating window of the program keeps the window the
// user's. Each is opened as the user opens it; then (a) Escape closes it and (b) Space then plays; and
// while it is open (c) the window's close, minimise and full-screen buttons and the transport's play and
// stop act, (d) the wheel over it moves nothing behind it, and a wheel over the arrangement leaves it
// where it stands (or closes it), and (e) Ctrl+Z and Ctrl+Y change nothing that it hides. The components
// come from the markup itself: every one whose root is one of Qt's pop-up, dialog or window types, whose
// name says it is one (…Popup, …Menu, …Dialog, …Chooser, …Layer, …Window, …DropDown), or that is built
// on one, must be opened by a row of the table or named as a part of a row's.
TestCase {
    id: testCase
    name: "EveryLayer"
    when: windowShown

    Component {
        id: mainComponent
        MainWindow {}
    }
    Component {
        id: floatingComponent
        FloatingToolWindow {
            kind: 1
        }
    }

    // The sampler's dialog while its row runs.
    property var dialog: null
    readonly property var qtPopupTypes: ["T.Popup", "Popup", "T.Menu", "Menu", "T.Dialog", "Dialog", "FileDialog",
                                         "FolderDialog", "ColorDialog", "FontDialog", "MessageDialog", "T.Drawer",
                                         "Drawer", "T.ComboBox", "ComboBox", "Window", "ApplicationWindow"]
    readonly property var popupName: /(Popup|Menu|Dialog|Chooser|Layer|Window|DropDown)$/

    // The components built on a layer but opened as part of another row's, and why.
    readonly property var parts: ({
        MainWindowCallbacks: "the main window itself, which every other row opens in",
        MainWindow: "the main window itself",
        ModalLayer: "the beat pop-up's and the clip menu's base",
        ClipMenuPart: "the clip menu as the window builds it",
        BeatPopupPart: "the beat pop-up as the window builds it",
        TrackListPopup: "the add-track chooser's and the colour pop-up's base",
        BeatDropDown: "the beat panel's lists' and track menu's base",
        BeatOverlayLayer: "the beat panel's lists and track menu, each a row"
    })

    SignalSpy { id: readySpy }

    function cleanup() {
        ClipMenuState.open = false
        BeatSequencerState.rowNames = []
        BeatSequencerState.patternSteps = [[]]
        BeatSequencerState.patternNames = []
    }

    function part(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function beatPanel(win) {
        BeatSequencerState.rowNames = ["Kick", "Snare", "Clap"]
        BeatSequencerState.patternSteps = [Array(3 * 16).fill(false)]
        win.beatOpen = true
        return part(win.contentItem, "beatPopup")
    }

    function pianoRoll(win) {
        win.panelOpen = true
        win.activePanel = 2
        tryVerify(() => win.contentItem && findChild(win.contentItem, "scaleDialog"), 30000)
        return part(win.contentItem, "scaleDialog").parent
    }

    // A T.Popup row: open by `opener` (a function of the window), shown while the popup is open;
    // `choose` (given the open pop-up) clicks one of its entries, as a user's choice.
    function popupRow(tag, covers, open, popupOf, choose) {
        return { tag: tag, covers: covers, hides: true, open: open,
                 shown: (win) => { const p = popupOf(win); return p !== null && p !== undefined && p.opened },
                 item: (win) => popupOf(win).contentItem,
                 choose: choose ? (win) => choose(popupOf(win)) : undefined }
    }
    // The pop-up's entries that a click chooses: a dropdown's rows, the add-track cards, the swatches.
    function dropdownRow(popup, row) {
        const rows = Array.from(popup.contentItem.contentItem.children[0].children).filter(r => r.modelData !== undefined)
        verify(rows.length > row, "the list shows its rows")
        mouseClick(rows[row])
    }

    function rows() {
        const trackBody = (win) => part(win.contentItem, "trackListBody")
        const chooser = (name) => (win) => part(pianoRoll(win), name)
        return [
            { tag: "beat pop-up", covers: ["BeatPopupLayer"], hides: true,
              open: (win) => beatPanel(win), shown: (win) => win.beatOpen,
              item: (win) => part(win.contentItem, "beatPopup") },
            { tag: "clip menu", covers: ["ClipMenuLayer"], hides: true,
              open: (win) => { ClipMenuState.x = 600; ClipMenuState.y = 300; ClipMenuState.open = true },
              shown: (win) => ClipMenuState.open, item: (win) => part(win.contentItem, "clipMenuPanel"),
              choose: (win) => { const row = part(win.contentItem, "clipMenuRow0"); mouseClick(row, 40, row.height / 2) } },
            popupRow("key list", ["DropdownPopup"], (win) => mouseClick(part(win.contentItem, "keyDropdown")),
                     (win) => part(win.contentItem, "keyDropdown").popup, (popup) => dropdownRow(popup, 3)),
            popupRow("theme list", ["DropdownPopup"], (win) => mouseClick(part(win.contentItem, "themeDropdown")),
                     (win) => part(win.contentItem, "themeDropdown").popup, (popup) => dropdownRow(popup, 2)),
            popupRow("metronome pop-up", ["MetronomePopup"],
                     (win) => part(win.contentItem, "transportBar").openMetronomePopup(),
                     (win) => part(win.contentItem, "transportBar").popup),
            popupRow("add-track chooser", ["AddTrackPopup"], (win) => mouseClick(part(win.contentItem, "addButton")),
                     (win) => trackBody(win).addTrackPopup, (popup) => mouseClick(part(popup.contentItem, "card1"))),
            popupRow("track colour pop-up", ["TrackColorPopup"],
                     (win) => mouseClick(part(win.contentItem, "paletteButton")), (win) => trackBody(win).colorPopup,
                     (popup) => mouseClick(part(popup.contentItem, "swatch4"))),
            { tag: "step-count chooser", covers: ["StepCountChooser"], hides: true,
              open: (win) => { beatPanel(win).stepsOpen = true },
              shown: (win) => findChild(win.contentItem, "stepCountChooser") !== null,
              item: (win) => part(win.contentItem, "stepCountChooser") },
            { tag: "pattern list", covers: ["PatternListPopup"], hides: true,
              open: (win) => { beatPanel(win).patternListOpen = true },
              shown: (win) => part(win.contentItem, "beatPopup").patternListOpen,
              item: (win) => part(part(win.contentItem, "popupLayer"), "patternList") },
            { tag: "beat track menu", covers: ["TrackContextMenu"], hides: true,
              open: (win) => { beatPanel(win); part(win.contentItem, "trackList").menuRow = 0 },
              shown: (win) => findChild(win.contentItem, "trackMenu") !== null,
              item: (win) => part(win.contentItem, "trackMenu") },
            { tag: "scale assistant", covers: ["ScaleAssistantDialog"], hides: true,
              open: (win) => { pianoRoll(win).toggleScaleDialog() },
              shown: (win) => part(win.contentItem, "scaleDialog").visible,
              item: (win) => part(win.contentItem, "scaleDialog") },
            popupRow("division chooser", ["PianoRollChooser"], (win) => mouseClick(chooser("divisionSelector")(win)),
                     (win) => chooser("divisionSelector")(win).popup,
                     (popup) => mouseClick(popup.contentItem.itemAtIndex(2))),
            { tag: "sampler's file dialog", covers: ["SampleFileDialog"], hides: true,
              open: (win) => { testCase.dialog = MarkupIndex.openSampleDialog(win) },
              shown: (win) => testCase.dialog !== null && testCase.dialog.visible,
              item: (win) => findChild(win.contentItem, "fileDialogListView") },
            { tag: "floating tool window", covers: ["FloatingToolWindow"], hides: false, floating: true },
        ]
    }

    // The pop-up components the markup declares: by their root type, their name, or what they are built on.
    function declaredPopups() {
        const all = MarkupIndex.components()
        const base = {}
        for (const c of all)
            base[c.name] = c.base
        const isPopup = (name, depth) => {
            if (depth > 20 || base[name] === undefined)
                return false
            return popupName.test(name) || qtPopupTypes.includes(base[name]) || isPopup(base[name], depth + 1)
        }
        return all.map(c => c.name).filter(name => isPopup(name, 0)).sort()
    }

    function test_every_declared_pop_up_has_a_row() {
        const declared = declaredPopups()
        verify(declared.length > 10, "the markup's components were read: " + declared)
        const covered = new Set(rows().reduce((all, r) => all.concat(r.covers), []))
        for (const name of declared)
            verify(covered.has(name) || parts[name] !== undefined, name + " is a pop-up with no row in the table")
    }

    // A choice in a chooser or a list closes it and hands the keyboard back to the window's shortcuts, so
    // the next Space plays and Ctrl+Z undoes instead of reopening the list or picking again.
    function test_a_choice_gives_the_keyboard_back_data() {
        return rows().filter(r => r.choose !== undefined)
    }
    function test_a_choice_gives_the_keyboard_back(data) {
        const theme = Theme.themeIndex
        const win = makeMain()
        const heard = listen(win)
        openIn(win, data, "for the choice")
        data.choose(win)
        tryVerify(() => !data.shown(win), 30000, "the choice closes it")
        tryVerify(() => part(win.contentItem, "keyScope").activeFocus, 30000, "the choice gave the keyboard back")
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        Theme.themeIndex = theme
        compare(heard, ["play", "undo"], "Space plays and Ctrl+Z undoes after the choice")
        verify(!data.shown(win), "and the list stays closed")
    }

    function test_every_layer_keeps_the_window_data() {
        return rows()
    }

    // What the window raised, by name.
    function listen(win) {
        const heard = []
        win.closeApp.connect(() => heard.push("close"))
        win.minimizeWindow.connect(() => heard.push("minimise"))
        win.playToggled.connect((on) => heard.push(on ? "play" : "stop"))
        win.undo.connect(() => heard.push("undo"))
        win.redo.connect(() => heard.push("redo"))
        return heard
    }

    function centre(item) {
        return item.mapToItem(null, item.width / 2, item.height / 2)
    }

    function sceneRect(item) {
        const at = item.mapToItem(null, 0, 0)
        return [at.x, at.y, item.width, item.height]
    }

    function makeMain() {
        const win = createTemporaryObject(mainComponent, testCase)
        verify(win)
        win.show()
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryVerify(() => part(win.contentItem, "keyScope").activeFocus, 30000)
        return win
    }

    function openIn(win, data, when) {
        data.open(win)
        tryVerify(() => data.shown(win), 30000, data.tag + " opens " + when)
        waitForRendering(win.contentItem)
    }

    function test_every_layer_keeps_the_window(data) {
        if (data.floating)
            return floatingWindowKeepsTheWindow()
        const win = makeMain()
        const heard = listen(win)

        // (a) and (b)
        openIn(win, data, "first")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !data.shown(win), 30000, "Escape closes it")
        keyClick(Qt.Key_Space)
        compare(heard, ["play"], "Space plays once it has closed")
        keyClick(Qt.Key_Space)
        heard.length = 0

        // (c): each control, with the layer open.
        const header = part(win.contentItem, "headerBar")
        const controls = [["closeDot", "close"], ["minimizeDot", "minimise"], ["playButton", "play"],
                          ["stopButton", "stop"], ["fullScreenDot", "fullScreen"]]
        for (const [name, heardAs] of controls) {
            if (!data.shown(win))
                openIn(win, data, "again, for the " + name)
            const before = header.windowFullScreen
            const at = centre(part(win.contentItem, name))
            mouseClick(win.contentItem, at.x, at.y)
            if (heardAs === "fullScreen") {
                verify(header.windowFullScreen !== before, "the full-screen button acts")
                header.windowFullScreen = before
            } else {
                compare(heard, [heardAs], "the " + name + " acts")
            }
            heard.length = 0
        }

        // (d): the wheel over it moves nothing behind it; over the arrangement, it stays or closes.
        if (!data.shown(win))
            openIn(win, data, "again, for the wheel")
        const view = () => [win.scrollX, win.scrollY, win.zoomX, win.zoomY, part(win.contentItem, "trackListBody").scrollY]
        const still = view()
        const over = centre(data.item(win))
        mouseWheel(win.contentItem, over.x, over.y, 0, -240)
        mouseWheel(win.contentItem, over.x, over.y, 0, 240)
        mouseWheel(win.contentItem, over.x, over.y, 0, -240, Qt.NoButton, Qt.ControlModifier)
        compare(view(), still, "the wheel over it moves nothing behind it")
        if (data.shown(win)) {
            const where = sceneRect(data.item(win))
            const lanes = part(win.contentItem, "arrangementCanvas")
            const at = lanes.mapToItem(null, lanes.width - 20, lanes.height - 20)
            mouseWheel(win.contentItem, at.x, at.y, 0, -240)
            if (data.shown(win))
                compare(sceneRect(data.item(win)), where, "the wheel elsewhere leaves it where it stands")
        }

        // (e)
        if (!data.shown(win))
            openIn(win, data, "again, for the keys")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(heard.filter(h => h === "undo" || h === "redo"), [], "undo and redo wait while it hides the song")
    }

    // A floating window: a window of its own beside the main one, whose keys are the main window's.
    function floatingWindowKeepsTheWindow() {
        const win = makeMain()
        const heard = listen(win)
        const floating = createTemporaryObject(floatingComponent, testCase)
        const asked = []
        floating.shortcut.connect((action) => asked.push(action))
        floating.closeRequested.connect(() => asked.push("close"))
        floating.show()
        floating.requestActivate()
        waitForRendering(floating.contentItem)
        tryVerify(() => floating.active, 30000)
        keyClick(Qt.Key_Escape)
        compare(asked, ["close"], "Escape closes it")
        keyClick(Qt.Key_Space)
        compare(asked, ["close", "play"], "Space plays")
        // (e): the song it shows is the main window's, and its keys undo there.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(asked.slice(2), ["undo"])
        // (c) and (d) on the main window beside it.
        const before = [win.scrollX, win.scrollY, win.zoomX]
        for (const [name, heardAs] of [["closeDot", "close"], ["minimizeDot", "minimise"], ["playButton", "play"],
                                       ["stopButton", "stop"]]) {
            const at = centre(part(win.contentItem, name))
            mouseClick(win.contentItem, at.x, at.y)
            compare(heard, [heardAs], "the " + name + " acts")
            heard.length = 0
        }
        const middle = centre(floating.contentItem)
        mouseWheel(floating.contentItem, middle.x, middle.y, 0, -240)
        compare([win.scrollX, win.scrollY, win.zoomX], before, "the wheel over it moves nothing of the main window")
    }
}

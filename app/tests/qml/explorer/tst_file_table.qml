import QtQuick
import QtTest
import QtQuick.Templates as T
import Zorvi

// The file table: its three bands (four with a message), the toolbar's buttons by the history and the
// parent flag, its rows from a listing (clicks, drags, selection across listings), the scroll bar and
// the empty-folder hint.
TestCase {
    id: testCase
    name: "FileTable"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 400
    height: 400

    ListModel { id: listing }
    ListModel { id: visits }
    Component {
        id: tableComponent
        FileTable {
            width: 300
            height: 300
            entries: listing
            history: visits
        }
    }
    SignalSpy { id: spy }

    property var table: null
    property var raised: []

    function entry(name, kind, isDir, size) {
        return { name: name, kind: kind, ext: name.indexOf(".") > 0 ? name.split(".").pop() : "",
                 modified: "05/03/2024 14:07", path: "/music/" + name, size: size || 0, isDir: isDir }
    }

    function fill(rows) {
        listing.clear()
        for (const r of rows)
            listing.append(r)
    }

    function init() {
        fill([entry("drums", "Folder", true), entry("loops", "Folder", true), entry("vocals", "Folder", true),
              entry("kick.wav", "WAV", false, 4096), entry("notes.txt", "File", false, 10)])
        visits.clear()
        table = createTemporaryObject(tableComponent, testCase)
        verify(table)
        raised = []
        for (const name of ["historyStep", "folderUp", "showComputer", "openFolder", "fileClicked", "dragStarted",
                            "dragMoved", "dragEnded"])
            table[name].connect((...args) => raised.push([name].concat(args)))
    }

    function part(name) {
        const item = findChild(table, name)
        verify(item, name)
        return item
    }

    function rowAt(i) {
        const list = part("listView")
        list.forceLayout()
        return list.itemAtIndex(i)
    }

    function test_bands_and_toolbar_cells() {
        compare([part("toolbar").y, part("toolbar").height, part("headerRow").y, part("headerRow").height],
                [0, 32, 37, 24])
        compare([part("listArea").y, part("listArea").height], [66, 234])
        compare(["backButton", "forwardButton", "upButton", "computerButton"].map(n => part(n).x), [4, 34, 64, 94])
        compare([part("toolbarSeparator").x, part("pathText").x, part("pathText").width], [124, 127, 169])
        table.height = 66
        compare(part("listArea").height, 0, "toolbar and headings only")
    }

    function test_toolbar_data() {
        return [
            { tag: "no history", visits: 0, index: -1, up: false, acts: [false, false, false, true], raises: [["showComputer"]] },
            { tag: "first of one", visits: 1, index: 0, up: true, acts: [false, false, true, true],
              raises: [["folderUp"], ["showComputer"]] },
            { tag: "-1 of one goes forward", visits: 1, index: -1, up: false, acts: [false, true, false, true],
              raises: [["historyStep", 1], ["showComputer"]] },
            { tag: "middle of three", visits: 3, index: 1, up: false, acts: [true, true, false, true],
              raises: [["historyStep", -1], ["historyStep", 1], ["showComputer"]] },
            { tag: "last of three", visits: 3, index: 2, up: true, acts: [true, false, true, true],
              raises: [["historyStep", -1], ["folderUp"], ["showComputer"]] }
        ]
    }

    function test_toolbar(data) {
        for (let i = 0; i < data.visits; ++i)
            visits.append({ value: "/folder" + i })
        table.historyIndex = data.index
        table.canGoUp = data.up
        const buttons = ["backButton", "forwardButton", "upButton", "computerButton"].map(n => part(n))
        compare(buttons.map(b => b.opacity), data.acts.map(a => a ? 1 : 0.45))
        for (const b of buttons) {
            mouseMove(b, 14, 14)
            compare(findChild(b, "buttonFace").color, b.canAct ? Theme.border : Qt.rgba(0, 0, 0, 0), b.objectName)
            mouseClick(b, 14, 14)
        }
        compare(raised, data.raises)
    }

    function test_a_button_lights_up_under_a_resting_pointer() {
        const forward = part("forwardButton")
        mouseMove(forward, 14, 14)
        compare(findChild(forward, "buttonFace").color, Qt.rgba(0, 0, 0, 0))
        visits.append({ value: "/a" })
        visits.append({ value: "/b" })
        table.historyIndex = 0
        compare(findChild(forward, "buttonFace").color, Theme.border)
    }

    function test_rows_and_the_empty_folder_hint() {
        compare([0, 1, 2, 3, 4].map(i => [rowAt(i).y, rowAt(i).height, rowAt(i).width]),
                [[0, 28, 300], [29, 28, 300], [58, 28, 300], [87, 28, 300], [116, 28, 300]])
        tryVerify(() => findChild(table, "emptyFolderHint") === null, 30000, "a Loader drops its page later in the pass")
        listing.clear()
        const hint = part("emptyFolderHint")
        compare([hint.y, hint.height, hint.width], [0, 40, 300])
        const text = findChild(hint, "hintText")
        compare(text.text, "Pasta vazia")
        fuzzyCompare(text.x, (300 - text.width) / 2, 0.01)
        fuzzyCompare(text.y, (40 - text.height) / 2, 0.01)
        listing.append(entry("one.wav", "WAV", false, 1))
        tryVerify(() => findChild(table, "emptyFolderHint") === null, 30000, "a Loader drops its page later in the pass")
        compare([rowAt(0).y, table.rowCount], [0, 1])
    }

    function test_clicks_open_folders_and_report_files() {
        mouseClick(rowAt(2), 40, 14)
        compare(table.selectedIndex, 2)
        compare(rowAt(2).selected, true)
        mouseClick(rowAt(3), 40, 14)
        compare(raised, [["openFolder", "/music/vocals"], ["fileClicked", "kick.wav", "WAV", "/music/kick.wav"]])
        compare([rowAt(0).icon, rowAt(3).icon, rowAt(4).icon], ["explorer-folder", "explorer-wave", "explorer-wave"])
    }

    function test_only_audio_files_drag() {
        for (const i of [0, 4]) {
            mouseDrag(rowAt(i), 40, 14, 60, 0, Qt.LeftButton)
            compare(raised.filter(r => r[0] === "dragStarted").length, 0, "row " + i)
        }
        raised = []
        mouseDrag(rowAt(3), 40, 14, 60, 0, Qt.LeftButton)
        const started = raised.filter(r => r[0] === "dragStarted")
        compare(started, [["dragStarted", "kick.wav", "/music/kick.wav", "WAV", Theme.highlight, false]])
        compare(raised.filter(r => r[0] === "fileClicked").length, 0, "the release that ends a drag is no click")
        compare(raised[raised.length - 1], ["dragEnded"])
        compare(part("listView").contentY, 0, "a drag does not pan the list")
    }

    function test_a_new_listing_clears_the_selection_data() {
        return [
            { tag: "the row changes", change: () => listing.set(4, entry("other.wav", "WAV", false, 1)) },
            { tag: "the listing shrinks", change: () => listing.remove(2, 3) },
            { tag: "a listing anew", change: () => fill([entry("a", "Folder", true), entry("b", "Folder", true),
                                                           entry("c", "Folder", true), entry("d", "Folder", true),
                                                           entry("e.wav", "WAV", false, 1)]) }
        ]
    }

    function test_a_new_listing_clears_the_selection(data) {
        mouseClick(rowAt(4), 40, 14)
        compare(table.selectedIndex, 4)
        listing.set(0, entry("drums 2", "Folder", true))
        compare(table.selectedIndex, 4, "another row changing keeps it")
        data.change()
        compare(table.selectedIndex, -1)
    }

    // Five rows fit a list 200 high (144 px), ten (289 px) do not: only then the bar is made and shows,
    // and the wheel scrolls to the last row and no further. A list that fits again keeps its bar.
    function test_the_list_scrolls_only_when_it_does_not_fit() {
        table.height = 266   // a list 200 high
        const list = part("listView")
        list.forceLayout()
        compare(findChild(table, "verticalBar"), null, "no bar while the list fits")
        for (let i = 0; i < 5; ++i)
            listing.append(entry("take" + i + ".wav", "WAV", false, 1))
        list.forceLayout()
        compare(list.contentHeight, 289)
        const bar = part("verticalBar")
        compare(bar.size < 1, true)
        compare(bar.orientation, Qt.Vertical)
        compare(findChild(table, "horizontalBar"), null, "the rows are not wider than the list")
        mouseWheel(list, 100, 100, 0, -120)
        compare(list.contentY, 87, "three rows a notch")
        mouseWheel(list, 100, 100, 0, -120)
        compare(list.contentY, 89)
        verify(rowAt(9), "the last row is made once in sight")
        listing.remove(5, 5)
        list.forceLayout()
        compare(findChild(table, "verticalBar"), bar, "kept once made")
        compare(bar.size < 1, false)
    }

    // A long folder makes rows only for the part in sight: rows made ahead of the scroll would stay in the
    // scene hidden, walked by the renderer at every frame. The wheel makes the rows it brings into sight.
    function test_a_long_folder_makes_rows_only_in_sight() {
        table.height = 266   // a list 200 high: seven 29 px rows and a part
        for (let i = 0; i < 60; ++i)
            listing.append(entry("take" + i + ".wav", "WAV", false, 1))
        const list = part("listView")
        const made = () => {
            list.forceLayout()
            let n = 0
            for (let i = 0; i < list.count; ++i)
                n += list.itemAtIndex(i) ? 1 : 0
            return n
        }
        const fit = Math.ceil(list.height / 29) + 1
        verify(made() > 0 && made() <= fit, "rows for the part in sight (" + fit + "): " + made())
        mouseWheel(list, 100, 100, 0, -120)
        verify(rowAt(3 + 6) !== null, "the wheel makes the rows it brings into sight")
        verify(made() <= fit, "still only the part in sight: " + made())
    }

    // The bar's handle shows at once while it is asked for and fades only after a pause; faded, it is
    // out of the scene, as a handle of no opacity is walked by the renderer at every frame all the same.
    function test_the_scroll_handle_shows_at_once_and_fades_after_a_pause() {
        table.height = 120   // the five rows no longer fit
        part("listView").forceLayout()
        const bar = part("verticalBar")
        const handle = bar.contentItem
        compare([handle.opacity, handle.visible], [0, false], "nothing moves: hidden")
        bar.policy = T.ScrollBar.AlwaysOn
        compare([handle.opacity, handle.visible], [0.75, true])
        bar.policy = T.ScrollBar.AsNeeded
        compare(handle.opacity, 0.75, "not hidden at once")
        tryCompare(handle, "opacity", 0, 30000)
        compare(handle.visible, false, "out of the scene once faded")
    }

    // The line lies over the foot of the list: the rows stay where the pointer found them.
    function test_a_message_takes_a_line_over_the_foot_of_the_list() {
        compare(findChild(table, "messageLine"), null)
        const row = rowAt(2)
        table.message = "gone indisponível: No such file or directory"
        const line = part("messageLine")
        compare([line.mapToItem(table, 0, 0).y, line.height, line.width], [300 - 22, 22, 300])
        compare(part("messageText").text, "gone indisponível: No such file or directory")
        compare([part("listArea").y, part("listArea").height, rowAt(2), row.y], [66, 234, row, 58])
        table.message = ""
        tryVerify(() => findChild(table, "messageLine") === null, 30000, "a Loader drops its item later in the pass")
    }
}

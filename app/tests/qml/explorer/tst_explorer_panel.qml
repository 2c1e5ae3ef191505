import QtQuick
import QtTest
import Zorvi

// The explorer panel's glue: its rows, the page of the current tab made and destroyed with the tab,
// the placeholder and the preview texts, the Files page's requests and the application's message, the
// buttons that answer nothing, and the search forwarded once per pass and only what the Files listing
// has not applied yet.
TestCase {
    id: testCase
    name: "ExplorerPanel"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 400
    height: 700

    ListModel { id: listing }
    ListModel { id: visits }
    Component {
        id: panelComponent
        ExplorerPanel {
            height: 600
            entries: listing
            history: visits
        }
    }

    property var panel: null
    property var raised: []

    function init() {
        listing.clear()
        listing.append({ name: "loops", kind: "Folder", ext: "", modified: "", path: "/s/loops", size: 0, isDir: true })
        listing.append({ name: "kick.wav", kind: "WAV", ext: "wav", modified: "", path: "/s/kick.wav", size: 9, isDir: false })
        visits.clear()
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        raised = []
        for (const name of ["beginDrag", "dragMoved", "dragEnded", "openFolder", "showComputer", "folderUp",
                            "goToHistory", "openPath", "searchChanged", "fileChosen"])
            panel[name].connect((...args) => raised.push([name].concat(args)))
    }

    function part(name) {
        const item = findChild(panel, name)
        verify(item, name)
        return item
    }

    function clickTab(name) {
        mouseClick(part(name))
    }

    function test_a_fresh_panel() {
        verify(findChild(panel, "fileTable"))
        compare([findChild(panel, "mediaBrowser"), findChild(panel, "pluginBrowser")], [null, null])
        compare(part("searchPlaceholder").text, "Search files...")
        compare([part("fileNameText").text, part("fileInfoText").text], ["Zorvi Studio", "Folder"])
        compare([part("fileTable").width, part("fileTable").height], [288, part("contentArea").height])
    }

    function test_rows_at_the_smallest_height() {
        panel.height = 217
        compare([part("tabBar").y, part("searchBox").y, part("contentArea").y, part("contentArea").height,
                 part("previewArea").y], [40, 72, 106, 0, 119])
    }

    function test_a_tab_makes_its_page_and_drops_the_last() {
        part("fileTable").selectedIndex = 1
        clickTab("mediaTab")
        compare(part("filesPage").item, null, "the Files page goes with its state")
        tryVerify(() => findChild(panel, "fileTable") === null, 30000, "and is destroyed later in the pass")
        const media = part("mediaBrowser")
        compare(part("searchPlaceholder").text, "Search media...")
        compare([part("fileNameText").text, part("fileInfoText").text], ["No file selected", "Select an audio file"])

        panel.previewName = "x"
        clickTab("mediaTab")
        compare(part("mediaBrowser"), media, "the same tab again: the same page")
        compare(part("fileNameText").text, "No file selected", "and the preview is reset all the same")

        clickTab("pluginsTab")
        compare(part("searchPlaceholder").text, "Search plugins...")
        clickTab("filesTab")
        compare(part("fileTable").selectedIndex, -1, "a new page selects nothing")
    }

    function test_the_files_page_passes_requests_on() {
        visits.append({ value: "/a" })
        visits.append({ value: "/s" })
        panel.historyIndex = 1
        panel.canGoUp = true
        const table = part("fileTable")
        for (const b of ["backButton", "upButton", "computerButton"])
            mouseClick(findChild(table, b))
        const list = findChild(table, "listView")
        list.forceLayout()
        const rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
        mouseClick(rows[0], 40, 14)
        mouseDrag(rows[1], 40, 14, 60, 0)
        compare(raised.slice(0, 6), [["goToHistory", -1], ["folderUp"], ["showComputer"], ["openFolder", "/s/loops"],
                                     ["beginDrag", "kick.wav", "/s/kick.wav", "WAV", Theme.highlight, false],
                                     ["fileChosen", "/s/kick.wav"]])
        compare(raised[raised.length - 1], ["dragEnded"])
        verify(raised.some(r => r[0] === "dragMoved"))
        compare(panel.previewName, "Zorvi Studio", "a folder or a drag leaves the preview")
        raised = []
        mouseClick(rows[1], 40, 14)
        compare([part("fileNameText").text, part("fileInfoText").text], ["kick.wav", "WAV | /s/kick.wav"])
        compare(raised, [["fileChosen", "/s/kick.wav"]], "a file clicked is handed on to be looked at")

        panel.message = "/s/kick.wav indisponível: No such file or directory"
        compare(part("messageText").text, "/s/kick.wav indisponível: No such file or directory")
    }

    // The header's menu and the preview's play button take their clicks and change nothing the user
    // sees: no page, preview text, selection or state of the card.
    function test_the_menu_and_play_buttons_change_nothing() {
        part("fileTable").selectedIndex = 1
        const before = () => [part("fileNameText").text, part("fileInfoText").text, part("timeText").text,
                              part("previewArea").playing, part("fileTable").selectedIndex, part("tabBar").currentTab,
                              part("levelStrip").opacity, raised.length]
        const seen = before()
        mouseClick(part("menuButton"))
        mouseClick(findChild(part("previewArea"), "playTouch"))
        compare(before(), seen)
    }

    function test_a_plugin_names_itself_in_the_preview() {
        clickTab("pluginsTab")
        const rows = Array.from(findChild(part("pluginBrowser"), "pluginList").children).filter(c => c.modelData !== undefined)
        mouseClick(rows[4], 40, 14)
        compare([part("fileNameText").text, part("fileInfoText").text], ["Surge XT", "VST3"])
    }

    function searches() {
        return raised.filter(r => r[0] === "searchChanged")
    }

    function test_search_is_sent_once_per_pass() {
        panel.searchText = "k"
        panel.searchText = "ki"
        panel.searchText = "kick"
        compare(searches().length, 0, "nothing before the pass")
        wait(0)
        compare(searches(), [["searchChanged", "kick"]])
        panel.searchText = "kic"
        panel.searchText = "kick"
        wait(0)
        compare(searches().length, 1, "an edit undone within a pass sends nothing")
        panel.searchText = "kick"
        wait(0)
        compare(searches().length, 1, "the same text again sends nothing")
        mouseClick(part("clearGlyph"))
        wait(0)
        compare(searches()[1], ["searchChanged", ""], "the clear glyph's empty text is sent too")
    }

    function test_search_typed_on_another_tab_is_applied_on_return() {
        clickTab("mediaTab")
        panel.searchText = "snare"
        wait(0)
        clickTab("pluginsTab")
        wait(0)
        compare(searches().length, 0, "nothing filters the media and plug-in pages")
        clickTab("filesTab")
        wait(0)
        compare(searches(), [["searchChanged", "snare"]])
        clickTab("mediaTab")
        clickTab("filesTab")
        wait(0)
        compare(searches().length, 1, "a text already applied is not sent again")
        compare(raised.filter(r => r[0] === "openPath").length, 0)
    }
}

import QtQuick
import QtTest
import Zorvi

// The explorer panel's smaller parts: a tab button's looks and its label's place, the search box's
// hint, clear glyph and cells, the preview card with and without a file, and the header's button.
TestCase {
    id: testCase
    name: "ExplorerParts"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 400
    height: 300

    Component { id: tabComponent; TabButton { width: 120; text: "Media"; icon: "explorer-notes" } }
    Component { id: searchComponent; ExplorerSearchBox { width: 288; placeholder: "Search files..." } }
    Component { id: previewComponent; PreviewArea { width: 288; fileName: "Zorvi Studio"; fileInfo: "Folder" } }
    Component { id: headerComponent; ExplorerHeader { width: 288 } }
    SignalSpy { id: spy }

    function init() {
        spy.clear()
    }

    function make(component) {
        const item = createTemporaryObject(component, testCase)
        verify(item)
        return item
    }

    function test_tab_button_looks_data() {
        return [
            { tag: "idle", active: false, hover: false, face: "transparent", label: "readableMuted", icon: "textMuted" },
            { tag: "hovered", active: false, hover: true, face: "border", label: "readableMuted", icon: "textMuted" },
            { tag: "active", active: true, hover: false, face: "border", label: "text", icon: "accent" },
            { tag: "active and hovered", active: true, hover: true, face: "border", label: "text", icon: "accent" }
        ]
    }

    function test_tab_button_looks(data) {
        const tab = make(tabComponent)
        tab.active = data.active
        mouseMove(data.hover ? tab : testCase, data.hover ? 20 : 390, data.hover ? 13 : 290)
        // The muted label, as far as it reads on the tab bar's border colour.
        const colour = name => name === "transparent" ? Qt.rgba(0, 0, 0, 0)
            : name === "readableMuted" ? Contrast.readable(Theme.textMuted, Theme.border, Theme.text, 4.5) : Theme[name]
        compare([tab.color, findChild(tab, "tabLabel").color, findChild(tab, "tabIcon").tint],
                [colour(data.face), colour(data.label), colour(data.icon)])
        compare(tab.hovered, data.hover && !data.active)
    }

    function test_a_tab_centres_its_icon_and_label_as_a_pair() {
        const tab = make(tabComponent)
        const label = findChild(tab, "tabLabel")
        const icon = findChild(tab, "tabIcon")
        fuzzyCompare(icon.x, 7 + (120 - 14 - (20 + Math.ceil(label.implicitWidth))) / 2, 0.01)
        fuzzyCompare(label.x, icon.x + 20, 0.01)
        tab.icon = ""
        verify(!icon.visible)
        fuzzyCompare(label.x, icon.x + 20, 0.01, "the empty icon keeps its cell")
        compare(tab.implicitWidth, Math.ceil(label.implicitWidth) + 34)
        spy.target = tab
        spy.signalName = "clicked"
        mouseClick(tab)
        compare(spy.count, 1)
    }

    function test_search_box() {
        const box = make(searchComponent)
        const hint = findChild(box, "searchPlaceholder")
        const glyph = findChild(box, "clearGlyph")
        const field = findChild(box, "searchField")
        compare([field.width, field.x, glyph.x], [200, 8 + (288 - 14 - 252) / 2 + 30, 8 + (288 - 14 - 252) / 2 + 236])
        compare([hint.visible, glyph.text], [true, ""])
        mouseClick(field)
        verify(!hint.visible, "focus hides the hint")
        keyClick(Qt.Key_K)
        compare([box.text, glyph.text], ["k", "×"])
        mouseClick(glyph)
        compare([box.text, glyph.text], ["", ""])
        mouseClick(glyph)
        compare(box.text, "", "a click on the empty glyph changes nothing")
        findChild(box, "searchInput").focus = false
        verify(hint.visible, "empty and unfocused: the hint is back")
        box.width = 200
        compare(field.width, 200 - 14 - 24 - 16 - 12, "only the field narrows")
    }

    function test_preview_with_and_without_a_file_data() {
        return [
            { tag: "a file", name: "Zorvi Studio", file: true },
            { tag: "no file", name: "No file selected", file: false },
            { tag: "a name differing in case is a file", name: "no file selected", file: true },
            { tag: "an empty name is a file", name: "", file: true }
        ]
    }

    function test_preview_with_and_without_a_file(data) {
        const card = make(previewComponent)
        card.fileName = data.name
        spy.target = card
        spy.signalName = "playClicked"
        mousePress(findChild(card, "playTouch"))
        mouseRelease(findChild(card, "playTouch"))
        compare([card.hasFile, spy.count], [data.file, data.file ? 1 : 0])
        compare([findChild(card, "levelStrip").opacity, findChild(card, "playIcon").tint],
                [data.file ? 1 : 0.4, data.file ? Theme.accent : Theme.textMuted])
        compare([findChild(card, "timeText").text, card.playing], ["00:00", false])
    }

    function test_preview_layout() {
        const card = make(previewComponent)
        compare([findChild(card, "titleRow").y, findChild(card, "levelStrip").y, findChild(card, "transportRow").y],
                [7, 30, 65])
        compare(findChild(card, "levelStrip").width, 274)
        const bars = findChild(card, "levelBars")
        compare(bars.count, 32)
        const first = bars.barRect(0)
        const last = bars.barRect(31)
        compare([first.x, first.height, first.y, last.x + last.width, bars.width], [4, 8, 11, 130, 130])
        compare(bars.barRect(32).width, 0, "no bar beyond the levels")
        compare([findChild(card, "playhead").x, findChild(card, "playhead").width], [0, 1])
    }

    function test_header_button() {
        const header = make(headerComponent)
        const button = findChild(header, "menuButton")
        compare([button.x, button.y, findChild(header, "headerTitle").x], [264, 2, 0])
        mouseMove(button, 12, 12)
        compare(button.color, Theme.border)
        spy.target = header
        spy.signalName = "menuClicked"
        mouseClick(button)
        compare(spy.count, 1)
    }
}

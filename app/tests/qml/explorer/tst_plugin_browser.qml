import QtQuick
import QtTest
import Zorvi

// The plug-in browser: its bands, the chips spread across their band, the catalogue filtered by
// format (hidden rows keep their place and take no clicks) and a click naming the plug-in.
TestCase {
    id: testCase
    name: "PluginBrowser"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 400
    height: 400

    Component {
        id: browserComponent
        PluginBrowser {
            width: 288
            height: 300
        }
    }
    SignalSpy { id: selections; signalName: "pluginSelected" }

    property var browser: null

    function init() {
        browser = createTemporaryObject(browserComponent, testCase)
        verify(browser)
        selections.target = browser
        selections.clear()
    }

    function children(listName, test) {
        return Array.from(findChild(browser, listName).children).filter(test)
    }
    function rows() { return children("pluginList", c => c.modelData !== undefined) }
    function chips() { return children("filterRow", c => c.objectName === "filterChip") }
    function chip(value) { return chips().filter(c => c.text === value)[0] }

    function test_a_new_browser() {
        compare([findChild(browser, "filterRow").y, findChild(browser, "pluginList").y], [31, 62])
        compare(findChild(browser, "pluginList").height, 194)
        compare(rows().map(r => [r.y, r.visible, findChild(r, "pluginBrowserRow").name]),
                [[21, true, "Zorvi Synth"], [50, true, "Zorvi EQ"], [79, true, "Zorvi Compressor"],
                 [108, true, "Dravel"], [137, true, "Surge XT"], [166, true, "Surge XT"]])
        compare(rows().map(r => findChild(r, "pluginBrowserRow").selected), [false, false, false, false, false, false])
        compare(findChild(rows()[0], "sizeColumn").text, "\u2014")
    }

    function test_chip_band_data() {
        return [
            { tag: "300 wide", width: 300, xs: [0, 79.667, 169.333, 252] },
            { tag: "205 wide", width: 205, xs: [0, 48, 106, 157] },
            { tag: "180 wide overflows", width: 180, xs: [0, 48, 106, 157] }
        ]
    }

    function test_chip_band(data) {
        browser.width = data.width
        const xs = chips().map(c => c.x)
        for (let i = 0; i < 4; ++i)
            fuzzyCompare(xs[i], data.xs[i], 0.001, "chip " + i)
        compare(chips().map(c => [c.width, c.height, c.y]), [[45, 23, 1.5], [55, 23, 1.5], [48, 23, 1.5], [48, 23, 1.5]])
    }

    function test_filters_data() {
        return [
            { tag: "All", shown: [true, true, true, true, true, true] },
            { tag: "Native", shown: [true, true, true, true, false, false] },
            { tag: "VST3", shown: [false, false, false, false, true, false] },
            { tag: "CLAP", shown: [false, false, false, false, false, true] }
        ]
    }

    function test_filters(data) {
        mouseClick(chip(data.tag))
        compare(browser.activeFilter, data.tag)
        compare(rows().map(r => r.visible), data.shown)
        compare(rows().map(r => r.y), [21, 50, 79, 108, 137, 166], "hidden rows keep their places")
        for (const c of chips()) {
            const label = findChild(c, "chipLabel")
            const chosen = c.text === data.tag
            compare(c.color, chosen ? Theme.border : Qt.rgba(0, 0, 0, 0), c.text)
            compare(label.color, !chosen ? Theme.textMuted : c.text === "All" ? Theme.text : Theme.accent, c.text)
        }
    }

    function test_a_click_selects_and_names_the_plugin() {
        mouseClick(rows()[5], 40, 14)
        mouseClick(rows()[4], 40, 14)
        mouseClick(rows()[4], 40, 14)
        compare(browser.selectedIndex, 4)
        compare(selections.signalArguments.map(a => [a[0], a[1]]),
                [["Surge XT", "CLAP"], ["Surge XT", "VST3"], ["Surge XT", "VST3"]])

        mouseClick(chip("CLAP"))
        mouseClick(rows()[4], 40, 14)
        compare([browser.selectedIndex, selections.count], [4, 3], "a hidden row takes no click")
        mouseClick(chip("All"))
        verify(findChild(rows()[4], "pluginBrowserRow").selected, "and stays selected while hidden")
    }
}

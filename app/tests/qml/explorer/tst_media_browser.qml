import QtQuick
import QtTest
import Zorvi

// The media browser: the chips spread across the strip and the chosen one, and, for a list the
// parent supplies, the category filter keeping places, the selection and the drag of WAV entries.
TestCase {
    id: testCase
    name: "MediaBrowser"
    when: windowShown
    visible: true          // a TestCase is hidden by default, and a hidden item gets no pointer events
    width: 400
    height: 400

    Component {
        id: browserComponent
        MediaBrowser {
            width: 288
            height: 300
        }
    }

    property var browser: null
    property var raised: []

    function init() {
        browser = createTemporaryObject(browserComponent, testCase)
        verify(browser)
        raised = []
        for (const name of ["dragStarted", "dragMoved", "dragEnded", "itemClicked"])
            browser[name].connect((...args) => raised.push([name].concat(args)))
    }

    function chips() { return Array.from(findChild(browser, "categoryStrip").children).filter(c => c.objectName === "categoryChip") }
    function chip(text) { return chips().filter(c => c.text === text)[0] }
    function rows() { return Array.from(findChild(browser, "mediaList").children).filter(c => c.modelData !== undefined) }

    function test_the_empty_page() {
        compare(chips().map(c => [c.x, c.y, c.width, c.height]),
                [[0, 1.5, 48, 23], [60, 1.5, 48, 23], [120, 1.5, 48, 23], [180, 1.5, 48, 23], [240, 1.5, 48, 23]])
        compare([findChild(browser, "categoryStrip").y, findChild(browser, "mediaList").y,
                 findChild(browser, "mediaList").height, rows().length], [31, 62, 20, 0])
        compare(chips().map(c => c.chosen), [true, false, false, false, false])
        browser.width = 200
        compare(chips().map(c => c.x), [0, 51, 102, 153, 204], "too narrow: 3 px apart, past the edge")
    }

    function test_a_chip_chooses_its_category() {
        mouseClick(chip("One-Shot"))
        compare(browser.selectedCategory, "One-Shot")
        compare(chips().map(c => [c.color, findChild(c, "chipLabel").color]),
                [[Qt.rgba(0, 0, 0, 0), Theme.textMuted], [Qt.rgba(0, 0, 0, 0), Theme.textMuted],
                 [Theme.border, Theme.accent], [Qt.rgba(0, 0, 0, 0), Theme.textMuted], [Qt.rgba(0, 0, 0, 0), Theme.textMuted]])
        compare(raised, [], "a chip raises nothing")
    }

    function test_a_supplied_list() {
        browser.items = [{ category: "Loops", name: "groove", path: "/m/groove.wav", type: "WAV" },
                         { category: "Vocals", name: "ooh", path: "/m/ooh.mp3", type: "MP3" },
                         { category: "Loops", name: "break", path: "/m/break.wav", type: "wav" }]
        compare(rows().map(r => r.y), [21, 50, 79])
        compare(findChild(browser, "mediaList").height, 107)
        mouseClick(chip("Loops"))
        compare(rows().map(r => r.visible), [true, false, true])
        compare(rows().map(r => r.y), [21, 50, 79], "hidden rows keep their places")

        mouseClick(rows()[2], 40, 14)
        compare(browser.selectedIndex, 2)
        mouseDrag(rows()[2], 40, 14, 60, 0)
        compare(raised.filter(r => r[0] === "dragStarted").length, 0, "only exactly \"WAV\" drags")
        mouseDrag(rows()[0], 40, 14, 60, 0)
        compare(raised.filter(r => r[0] === "dragStarted" || r[0] === "dragEnded"),
                [["dragStarted", "groove", "/m/groove.wav", "WAV", Theme.highlight, false], ["dragEnded"]])
        compare(raised[0], ["itemClicked", "break", "wav", "/m/break.wav"])
    }
}

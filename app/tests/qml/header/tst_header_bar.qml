import QtQuick
import QtTest
import Zorvi

// The header bar as a whole: where its rows put everything (from the labels' measured widths), its
// switches and window dots, the window drag area, and the transport events it passes on.
Item {
    id: root
    width: 1600
    height: 100

    HeaderBar { id: header; width: 1600; height: 34 }
    SignalSpy { id: spy; target: header }
    SignalSpy { id: second; target: header }

    TestCase {
        name: "HeaderBar"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            header.width = 1600
            header.snapEnabled = true
            header.followPlayhead = true
            header.windowFullScreen = false
            header.playing = false
            spy.clear()
            second.clear()
        }

        function part(name) { const p = findChild(header, name); verify(p, name); return p }
        function at(name) { return part(name).mapToItem(header, 0, 0) }
        function listen(s, name) { s.signalName = name; s.clear() }
        function args(s) { return s.signalArguments.map(a => Array.from(a)) }
        function same(a, b) { return Qt.colorEqual(a, b) }

        function test_rows_follow_the_measured_labels() {
            const title = part("title")
            const titleWidth = Math.ceil(title.implicitWidth)
            compare(at("title").x, 8 + 34)
            const labels = header.menuLabels.map(l => findChild(part("menu-" + l), "label"))
            const widths = labels.map(l => Math.max(Math.ceil(l.implicitWidth) + 6, 20))
            let x = 8 + titleWidth + 34 + 16
            for (let i = 0; i < 7; ++i) {
                const button = part("menu-" + header.menuLabels[i])
                compare([at("menu-" + header.menuLabels[i]).x, button.width, at("menu-" + header.menuLabels[i]).y],
                        [x, widths[i], 8], header.menuLabels[i])
                compare(labels[i].font.letterSpacing, 1)
                x += widths[i] + 2
            }
            const edit = x - 2 + 16
            compare([at("undoButton").x, at("redoButton").x, at("forwardToggle").x, at("snapToggle").x],
                    [edit, edit + 20, edit + 58, edit + 78])
            compare([at("keyDropdown").x, at("keyDropdown").y, at("themeDropdown").x], [edit + 116, 8, edit + 200])
            compare(at("toolPalette").x, edit + 292 + 16)
            compare(at("toolPalette").y, 7)
            compare(at("transportBar").y, 7.5)
            compare(at("closeDot").x + 14, 1600 - 8, "the dots end 8 px from the right edge")
            compare(at("minimizeDot").y, 10)
        }

        // The title as it shows: its colour laid over the window's background, and how far the two stand
        // apart (the ratio of their relative luminances, each plus 0.05).
        function test_the_title_reads_on_the_bar_in_every_theme_data() {
            return [0, 1, 2, 3, 4, 5, 6].map(i => ({ tag: "theme " + i, theme: i }))
        }
        function test_the_title_reads_on_the_bar_in_every_theme(data) {
            Theme.themeIndex = data.theme
            const back = Theme.background
            const c = part("title").color
            const shown = [c.r, c.g, c.b].map((v, k) => v * c.a + [back.r, back.g, back.b][k] * (1 - c.a))
            const relative = (rgb) => {
                const lin = rgb.map(v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4))
                return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
            }
            const a = relative(shown) + 0.05, b = relative([back.r, back.g, back.b]) + 0.05
            const contrast = Math.max(a, b) / Math.min(a, b)
            verify(contrast >= 4.5, "contrast " + contrast.toFixed(2) + " of " + c + " on " + back)
        }

        function test_extra_width_is_shared_by_palette_and_transport() {
            const preferred = header.layout.along.preferred
            header.width = preferred
            compare(part("toolPalette").width, 126, "the palette's cell holds its buttons")
            const transportX = at("transportBar").x, dotsX = at("minimizeDot").x, keyX = at("keyDropdown").x
            header.width = preferred + 200
            compare(part("toolPalette").width, 226)
            compare(at("transportBar").x, transportX + 100)
            compare(at("minimizeDot").x, dotsX + 200)
            compare(at("keyDropdown").x, keyX)
            compare(part("transportBar").width, part("transportBar").layoutInfo.preferred + 100)
        }

        function test_switches_flip_and_report() {
            listen(spy, "snapToggled")
            mouseClick(part("snapToggle"))
            compare(header.snapEnabled, false)
            compare(part("snapToggle").icon, "magnet-off")
            mouseClick(part("snapToggle"))
            compare(args(spy), [[false], [true]])
            listen(spy, "forwardToggled")
            const forward = part("forwardToggle")
            verify(same(forward.faceColor, Theme.accent))
            verify(same(forward.tint, Theme.textOnAccent))
            mousePress(forward)
            verify(same(forward.faceColor, Theme.border))
            verify(same(forward.tint, Theme.textOnAccent))
            mouseRelease(forward)
            compare(header.followPlayhead, false)
            verify(same(forward.tint, Theme.text))
            compare(args(spy), [[false]])
        }

        function test_inert_buttons_raise_nothing() {
            const names = ["closeApp", "minimizeWindow", "themeSelected", "snapToggled", "forwardToggled", "playToggled"]
            for (const b of header.menuLabels.map(l => "menu-" + l).concat(["undoButton", "redoButton"])) {
                for (const n of names) {
                    listen(spy, n)
                    mouseClick(part(b))
                    compare(spy.count, 0, b + " raised " + n)
                }
            }
            compare([header.snapEnabled, header.followPlayhead], [true, true])
        }

        function test_window_dots() {
            listen(spy, "minimizeWindow")
            listen(second, "closeApp")
            mouseClick(part("minimizeDot"))
            mouseClick(part("closeDot"))
            compare([spy.count, second.count], [1, 1])
            const dot = part("fullScreenDot")
            verify(same(dot.faceColor, "#28C840"))
            mouseMove(dot, 7, 7)
            verify(same(dot.faceColor, Theme.border), "hovered: the theme's border")
            mouseClick(dot)
            compare(header.windowFullScreen, true)
            mouseClick(dot)
            compare(header.windowFullScreen, false)
        }

        function test_window_drag_threshold() {
            const area = part("dragArea")
            listen(spy, "startWindowDrag")
            listen(second, "windowDragMoved")
            // An empty spot between the edit group and the dots: the palette's cell holds no buttons there.
            const x = at("transportBar").x - 8, y = 3
            mousePress(area, x, y)
            mouseMove(area, x + 3, y + 3)
            compare(spy.count, 0, "under 4 px along both axes: no drag")
            mouseRelease(area, x + 3, y + 3)
            mousePress(area, x, y)
            mouseMove(area, x + 4, y)
            compare(spy.count, 1)
            compare(args(second), [[4, 0]])
            mouseMove(area, x - 10, y + 6)
            compare(spy.count, 1)
            compare(args(second), [[4, 0], [-10, 6]])
            listen(spy, "windowDragEnded")
            mouseRelease(area, x - 10, y + 6)
            compare(spy.count, 1)
            mousePress(area, x, y)
            mouseRelease(area, x, y)
            compare(spy.count, 1, "a release without a drag ends nothing")
            listen(spy, "startWindowDrag")
            const snap = part("snapToggle")
            mousePress(snap, 9, 9)
            mouseMove(snap, 30, 9)
            mouseRelease(snap, 30, 9)
            compare(spy.count, 0, "a press on a control never drags the window")
        }

        function test_transport_and_tools_are_passed_on() {
            listen(spy, "playToggled")
            mouseClick(findChild(part("transportBar"), "playButton"))
            compare(args(spy), [[true]])
            compare(header.playing, true, "the bar's flag is the header's")
            listen(spy, "loopToggled")
            mouseClick(findChild(part("transportBar"), "loopButton"))
            compare(args(spy), [[true]])
            header.loopEnabled = false
            listen(spy, "toolChanged")
            mouseClick(findChild(part("toolPalette"), "tool-draw"))
            compare(args(spy), [[4]])
            header.bpm = 140
            compare(part("transportBar").bpm, 140)
            header.playing = false
            compare(part("transportBar").playing, false)
        }

        function test_theme_choice_is_passed_on() {
            listen(spy, "themeSelected")
            mouseClick(part("themeDropdown"))
            const popup = part("themeDropdown").popup
            tryVerify(() => popup.opened, 30000)
            const rows = Array.from(popup.contentItem.contentItem.children[0].children).filter(r => r.modelData !== undefined)
            mouseClick(rows[3])
            compare(args(spy), [[3]])
            compare(Theme.themeIndex, 3)
        }
    }
}

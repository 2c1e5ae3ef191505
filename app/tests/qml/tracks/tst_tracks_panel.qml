import QtQuick
import QtTest
import Zorvi

// The tracks panel: its header, where the rows stand at each zoom and scroll, and its two pop-ups:
// made fresh, one of each at most, placed 4 px below the scrolled content's top, a pick raising one
// request and closing it, a click elsewhere closing it and raising nothing.
Item {
    id: scene
    width: 700
    height: 700

    TracksPanel {
        id: panel
        x: 250
        y: 20
        width: 200
        height: 600
        trackNames: ["Drums", "Bass", "Vocal"]
    }
    SignalSpy { id: adds; target: panel; signalName: "addTrack" }
    SignalSpy { id: recolors; target: panel; signalName: "recolorTrack" }

    TestCase {
        name: "TracksPanel"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            panel.width = 200
            panel.zoomY = 1
            panel.scrollY = 0
            panel.selectedTrack = 0
            panel.trackNames = ["Drums", "Bass", "Vocal"]
            panel.trackColors = [0, 0, 0]
            const body = panel.body
            for (const popup of [body.colorPopup, body.addTrackPopup])
                if (popup)
                    popup.close()
            body.colorPopup = null
            body.addTrackPopup = null
            adds.clear()
            recolors.clear()
        }

        function part(name) { return findChild(panel, name) }
        function inPanel(item) { return item.mapToItem(panel, 0, 0) }
        function test_header() {
            compare(part("title").text, "TRACKS")
            compare([inPanel(part("title")).x, part("title").width], [6, 142])
            compare([inPanel(part("paletteButton")).x, inPanel(part("paletteButton")).y], [150, 2.5])
            compare([inPanel(part("addButton")).x, inPanel(part("addButton")).y], [172, 2.5])
            compare(part("separator").color, Theme.surface)
            Theme.themeIndex = 6
            compare(part("separator").color, Theme.background)
            compare(panel.color, Theme.border)
            panel.width = 40
            compare(part("title").width, 0, "too narrow: the buttons keep their 20 px")
        }

        function test_rows_data() {
            return [
                { tag: "zoom 1", zoom: 1, scroll: 0, names: ["A", "B", "C"] },
                { tag: "zoom 0.25", zoom: 0.25, scroll: 0, names: ["A", "B", "C"] },
                { tag: "zoom 6, scrolled", zoom: 6, scroll: 500, names: ["A", "B", "C"] },
                { tag: "zoom 1, scrolled 40", zoom: 1, scroll: 40, names: ["A", "B", "C"] },
                { tag: "ten at 1.5, scrolled 100", zoom: 1.5, scroll: 100, names: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"] },
                { tag: "no tracks", zoom: 1, scroll: 0, names: [] },
            ]
        }
        function test_rows(data) {
            panel.trackNames = data.names
            panel.zoomY = data.zoom
            panel.scrollY = data.scroll
            const rows = part("rows")
            compare(panel.body.contentHeight, Math.fround(data.names.length * 64 * data.zoom))
            const area = part("listArea")
            compare([inPanel(area).y, area.height], [25, 600 - 25], "the list area under the separator at 24")
            verify(area.clip)
            // Rows are made where they meet the area or lie within a row of it, and nowhere else.
            const h = Math.fround(64 * data.zoom)
            const near = (i) => (i + 1) * h > data.scroll - h && i * h < data.scroll + area.height + h
            compare(rows.count, data.names.filter((_, i) => near(i)).length)
            for (let i = 0; i < data.names.length; ++i) {
                const row = rows.itemAt(i)
                if (!near(i)) {
                    compare(row, null, "row " + i + " lies away from the area")
                    continue
                }
                compare(row.height, Math.fround(64 * data.zoom))
                compare(row.width, 200)
                fuzzyCompare(inPanel(row).y, 25 + i * 64 * data.zoom - data.scroll, 1e-3)
                const top = inPanel(row).y - 25
                compare(row.visible, top + row.height > 0 && top < area.height, "row " + i + " shows only where it meets the area")
                compare(findChild(row, "trackName").text, data.names[i])
            }
        }

        function test_add_track_chooser_data() {
            return [
                { tag: "MIDI", card: 0, code: "MIDI" },
                { tag: "Audio", card: 1, code: "AUDIO" },
                { tag: "Instrumento", card: 2, code: "INSTRUMENT" },
                { tag: "Bateria", card: 3, code: "DRUM" },
                { tag: "FX", card: 4, code: "FX" },
                { tag: "Bus", card: 5, code: "BUS" },
                { tag: "Master", card: 6, code: "MASTER" },
            ]
        }
        function test_add_track_chooser(data) {
            panel.scrollY = 40
            mouseClick(part("addButton"))
            const popup = panel.body.addTrackPopup
            verify(popup)
            tryCompare(popup, "opened", true, 30000)
            compare([popup.x, popup.y, popup.width, popup.height], [200 - 220, 24 + 1 + 4 - 40, 210, 290])
            const card = findChild(popup.contentItem, "card" + data.card)
            compare([card.x, card.y, card.width, card.height], [6, 6 + 40 * data.card, 198, 38])
            mouseClick(card)
            compare(adds.count, 1)
            compare(adds.signalArguments[0][0], data.code)
            compare(panel.body.addTrackPopup, null)
            tryCompare(popup, "visible", false, 30000)
        }

        function test_cards_look() {
            mouseClick(part("addButton"))
            const popup = panel.body.addTrackPopup
            tryCompare(popup, "opened", true, 30000)
            const accents = [Theme.green, Theme.highlight, Theme.accent, Theme.accentVivid, Theme.amber, Theme.accent, Theme.danger]
            for (let k = 0; k < 7; ++k) {
                const card = findChild(popup.contentItem, "card" + k)
                compare(findChild(card, "icon").tint, accents[k], "card " + k)
                const box = findChild(card, "iconBox").color
                compare([box.r, box.g, box.b], [accents[k].r, accents[k].g, accents[k].b])
                fuzzyCompare(box.a, 0.18, 0.003)
                const column = findChild(card, "textColumn")
                const title = findChild(card, "title")
                const description = findChild(card, "description")
                compare(column.x, 44)
                compare(column.width, 146)
                compare(column.height, title.implicitHeight + 1 + description.implicitHeight)
                compare(column.y, (38 - column.height) / 2)
            }
            const first = findChild(popup.contentItem, "card0")
            mouseMove(first, 100, 19)
            compare(findChild(first, "cardBackground").color, Theme.border)
            mouseMove(first, 100, 60)
            compare(findChild(first, "cardBackground").color, Qt.rgba(0, 0, 0, 0))
            popup.close()
        }

        function test_opening_again_leaves_one_and_a_click_outside_raises_nothing() {
            mouseClick(part("addButton"))
            const first = panel.body.addTrackPopup
            tryCompare(first, "opened", true, 30000)
            panel.body.openAddTrack()
            const second = panel.body.addTrackPopup
            verify(second !== first)
            tryCompare(second, "opened", true, 30000)
            verify(!first || !first.visible, "the first one went")
            mouseClick(scene, 650, 650)
            tryCompare(second, "visible", false, 30000)
            compare(adds.count, 0)

            // A click inside that is on no card closes it too.
            panel.body.openAddTrack()
            const third = panel.body.addTrackPopup
            tryCompare(third, "opened", true, 30000)
            mouseClick(third.contentItem, 105, 288)
            tryCompare(third, "visible", false, 30000)
            compare(adds.count, 0)
        }

        function test_escape_closes_a_pop_up_data() {
            return [
                { tag: "add-track chooser", button: "addButton", popup: "addTrackPopup" },
                { tag: "colour pop-up", button: "paletteButton", popup: "colorPopup" },
            ]
        }
        function test_escape_closes_a_pop_up(data) {
            mouseClick(part(data.button))
            const popup = panel.body[data.popup]
            verify(popup)
            tryCompare(popup, "opened", true, 30000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => popup.visible !== true, 30000, "closed (and gone)")
            compare([adds.count, recolors.count], [0, 0], "and asks for nothing")
        }

        function test_colour_pop_up_data() {
            return [
                { tag: "colour 13: swatch 3 of row 2", colors: [0, 13, 0], selected: 1, index: 13, ring: 13, pick: 2 },
                { tag: "colour 0: the grey swatch", colors: [0, 13, 0], selected: 0, index: 0, ring: 0, pick: 19 },
                { tag: "colour 25: no ring", colors: [25], selected: 0, index: 25, ring: -1, pick: 0 },
                { tag: "selection past the tracks", colors: [1, 2, 3], selected: 7, index: -1, ring: -1, pick: 5 },
                { tag: "no tracks", colors: [], selected: 0, index: -1, ring: -1, pick: 4 },
            ]
        }
        function test_colour_pop_up(data) {
            panel.trackColors = data.colors
            panel.selectedTrack = data.selected
            mouseClick(part("paletteButton"))
            const popup = panel.body.colorPopup
            verify(popup)
            tryCompare(popup, "opened", true, 30000)
            compare([popup.x, popup.y, popup.width, popup.height], [200 - 210, 24 + 1 + 4, 197, 45])
            const grid = popup.contentItem
            compare(grid.selectedIndex, data.index)
            for (let k = 0; k < 20; ++k) {
                const swatch = findChild(grid, "swatch" + k)
                compare(swatch.border.width, k === data.ring ? 2 : 0, "swatch " + k)
                compare([swatch.x, swatch.y], [5 + 19 * (k % 10), k < 10 ? 5 : 24])
                compare(swatch.color, k === 0 ? Theme.textMuted : Palettes.colorAt(k))
            }
            compare(findChild(grid, "swatch13").border.color, Theme.accent)
            mouseClick(findChild(grid, "swatch" + data.pick))
            compare(recolors.count, 1)
            compare(Array.from(recolors.signalArguments[0]), [data.selected, data.pick])
            compare(panel.body.colorPopup, null)
            tryCompare(popup, "visible", false, 30000)
        }

        function test_the_ring_follows_the_track_while_open() {
            panel.trackColors = [3, 0, 0]
            panel.body.openColorPopup()
            const popup = panel.body.colorPopup
            tryCompare(popup, "opened", true, 30000)
            compare(popup.contentItem.selectedIndex, 3)
            panel.trackColors = [8, 0, 0]
            compare(popup.contentItem.selectedIndex, 8)
            panel.selectedTrack = 1
            compare(popup.contentItem.selectedIndex, 0)
            panel.body.openColorPopup()
            verify(panel.body.colorPopup !== popup)
            tryCompare(popup, "visible", false, 30000)
            mouseClick(scene, 650, 650)
            compare(recolors.count, 0)
        }
    }
}

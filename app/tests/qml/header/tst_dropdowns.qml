import QtQuick
import QtTest
import Zorvi

// The key and theme boxes and the lists they open: rows, scrolling, marks, choosing, and closing.
Item {
    id: root
    width: 400
    height: 400

    KeyDropdown { id: key; x: 20; y: 20 }
    ThemeDropdown { id: theme; x: 120; y: 20 }
    SignalSpy { id: keyChoices; target: key; signalName: "selected" }
    SignalSpy { id: themeChoices; target: theme; signalName: "selected" }

    TestCase {
        name: "Dropdowns"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            key.currentValue = "C"
            keyChoices.clear()
            themeChoices.clear()
        }

        function cleanup() {
            for (const box of [key, theme])
                if (box.popup)
                    box.popup.close()
            Theme.themeIndex = 0
        }

        function same(a, b) { return Qt.colorEqual(a, b) }
        function open(box) {
            mouseClick(box)
            tryVerify(() => box.popup && box.popup.opened, 30000)
            return box.popup
        }
        function rows(popup) {
            const list = popup.contentItem
            return Array.from(list.contentItem.children[0].children).filter(r => r.modelData !== undefined)
        }

        function test_boxes_show_their_entries() {
            const caption = findChild(key, "keyCaption")
            const value = findChild(key, "keyValue")
            compare([caption.text, value.text], ["Key", "C"])
            verify(same(caption.color, Theme.text))
            compare(String(value.color), String(Qt.color(Contrast.readable(Theme.accent, Theme.border, Theme.text, 4.5))),
                    "the accent, as far as it reads on the box")
            verify(same(key.color, Theme.border))
            // Caption and key at their natural widths share what the 64 px box leaves.
            const k = Math.ceil(caption.implicitWidth), v = Math.ceil(value.implicitWidth)
            compare(caption.x, 4)
            compare(value.x, 4 + k + (56 - k - v) / 2 + 4)
            const name = findChild(theme, "themeName")
            compare(name.text, "Studio Dark")
            for (const [index, shown] of [[5, "Ocean Teal"], [9, "Paper"], [-3, "Studio Dark"]]) {
                Theme.themeIndex = index
                compare(name.text, shown)
            }
            Theme.themeIndex = 6
            verify(same(value.color, Theme.text))
            verify(same(name.color, Theme.text))
            const names = theme.model
            theme.model = []
            compare([theme.currentIndex, name.text], [-1, ""], "an empty list shows nothing")
            theme.model = names
        }

        function test_key_list_scrolls_and_chooses() {
            const popup = open(key)
            compare([popup.x, popup.y, popup.width, popup.height], [0, 20, 50, 150])
            const list = popup.contentItem
            compare(list.contentHeight, 482)
            const r = rows(popup)
            compare(r.length, 24)
            compare(r.map(x => x.modelData).join(" "), key.model.join(" "))
            compare(r[13].y + 1, 1 + 20 * 13)
            compare(list.contentY, 0)
            mouseWheel(list, 20, 70, 0, -240)
            tryVerify(() => list.contentY > 0, 30000, "the wheel scrolls the list")
            const fSharpMinor = r[13]
            tryVerify(() => fSharpMinor.mapToItem(list, 0, 0).y > 0 && fSharpMinor.mapToItem(list, 0, 0).y < 130, 30000)
            mouseClick(fSharpMinor)
            compare(key.currentValue, "F#m")
            compare(keyChoices.count, 1)
            compare(keyChoices.signalArguments[0][0], "F#m")
            tryVerify(() => key.popup === null, 30000, "a row click closes the list")
        }

        function test_row_looks() {
            Theme.themeIndex = 2
            const popup = open(theme)
            compare([popup.width, popup.height], [132, 152])
            const r = rows(popup)
            compare(r.length, 7)
            const back = r.map(x => findChild(x, "rowBackground").color)
            const label = r.map(x => findChild(x, "rowLabel").color)
            const faint = Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22)
            verify(same(back[2], faint), "the current theme's faint accent")
            verify(same(label[2], Theme.accent))
            for (const i of [1, 3, 5])
                verify(same(back[i], Theme.inset), "odd row " + i)
            for (const i of [0, 4, 6]) {
                compare(back[i].a, 0, "even row " + i)
                verify(same(label[i], Theme.text))
            }
            mouseMove(r[2], 10, 10)
            verify(same(findChild(r[2], "rowBackground").color, Theme.border), "hover wins over the mark")
            verify(same(findChild(r[2], "rowLabel").color, Theme.accent))
            Theme.themeIndex = 9
            verify(r.every(x => !x.current), "an index outside 0 … 6 marks no row")
        }

        function test_theme_choice_recolours_at_once() {
            const popup = open(theme)
            const r = rows(popup)
            const name = findChild(theme, "themeName")
            let seen = -1
            themeChoices.target = null
            theme.selected.connect(index => seen = Theme.themeIndex)
            mouseClick(r[5])
            compare(Theme.themeIndex, 5)
            compare(seen, 5, "the theme is written before the choice is reported")
            compare(name.text, "Ocean Teal")
            verify(same(theme.color, "#1E3035"))
            themeChoices.target = theme
            open(theme)
            mouseClick(rows(theme.popup)[5])
            compare(themeChoices.count, 1, "choosing the current theme still reports")
        }

        function test_closing() {
            let popup = open(theme)
            keyClick(Qt.Key_Escape)
            tryVerify(() => theme.popup === null, 30000, "Escape closes the list")
            compare(themeChoices.count, 0)
            popup = open(theme)
            mouseClick(popup.contentItem, 60, 148)
            tryVerify(() => theme.popup === null, 30000, "a click on the frame below the rows closes it")
            compare([themeChoices.count, Theme.themeIndex], [0, 0])
            popup = open(key)
            mouseClick(root, 390, 390)
            tryVerify(() => key.popup === null, 30000, "a click outside closes it")
            compare(keyChoices.count, 0)
            compare(key.currentValue, "C")
            const first = open(key)
            const second = open(key)
            verify(first !== second)
            verify(!first.opened, "one list per box")
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The drag card's face: its details line from the two texts, what it shows and hides, and where its
// parts stand.
Item {
    id: scene
    width: 400
    height: 100

    Component {
        id: barComponent
        PositionInfoBar { width: 214; height: 38 }
    }

    TestCase {
        name: "PositionInfoBar"
        when: windowShown

        function make(props) {
            const bar = createTemporaryObject(barComponent, scene, props)
            verify(bar)
            return bar
        }

        function test_details_data() {
            return [
                { tag: "position and length", position: "1.1", length: "4 bars", shown: true, text: "Pos 1.1  \u00b7  Len 4 bars" },
                { tag: "length alone", position: "", length: "2.5s", shown: true, text: "Len 2.5s" },
                { tag: "position alone", position: "3.2", length: "", shown: true, text: "Pos 3.2  \u00b7  Len " },
                { tag: "neither", position: "", length: "", shown: false },
            ]
        }

        function test_details(data) {
            const bar = make({ title: "Bass A", positionText: data.position, lengthText: data.length })
            const details = findChild(bar, "detailsLine")
            compare(bar.hasDetails, data.shown)
            compare(details.opacity, data.shown ? 1 : 0)
            if (data.shown)
                compare(details.text, data.text)
        }

        function test_the_title_keeps_its_place() {
            const bar = make({ title: "kick.wav" })
            const title = findChild(bar, "titleLine")
            const column = findChild(bar, "textColumn")
            const details = findChild(bar, "detailsLine")
            const withoutDetails = title.mapToItem(bar, 0, 0).y
            bar.lengthText = "4 bars"
            compare(title.mapToItem(bar, 0, 0).y, withoutDetails)
            compare(column.height, title.height + 2 + details.height, "laid out for two lines either way")
            compare(column.y, (38 - column.height) / 2)
        }

        function test_geometry_and_colours() {
            const bar = make({ title: "Drums A", accent: "#4f8ae0" })
            const strip = findChild(bar, "accentStrip")
            compare([strip.x, strip.y, strip.width, strip.height], [0, Math.fround(38 * 0.05), 4, Math.fround(38 * 0.9)])
            fuzzyCompare(strip.y, 1.9, 1e-6)
            compare(strip.color, "#4f8ae0")
            const column = findChild(bar, "textColumn")
            compare([column.x, column.width], [12, 196])
            compare([bar.color, bar.border.color, bar.radius], [Theme.background, Theme.surface, 4])
            compare(findChild(bar, "titleLine").color, Theme.text)
            compare(findChild(bar, "detailsLine").color, Theme.textMuted)
            compare(make({}).accent, Theme.green, "without a colour from the drag")
        }

        function test_long_texts_are_cut_with_an_ellipsis() {
            const longText = "A very long clip name that cannot possibly fit in one hundred and ninety-six pixels"
            const bar = make({ title: longText, lengthText: longText })
            for (const name of ["titleLine", "detailsLine"]) {
                const line = findChild(bar, name)
                compare(line.width, 196)
                verify(line.truncated, name)
            }
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The row meter: its bars and line fill the 12 px, each fill rises from 1 px above the bottom over a
// scale fixed to the bar, and the peak marker stands where the fill's top would be at the peak.
Item {
    id: scene
    width: 100
    height: 200

    TrackRowChip { id: chip; x: 10; y: 10; width: 12; height: 102; gap: 1; troughColor: Theme.background }
    TrackRowChip { id: bare; x: 50; y: 10; height: 60 }
    Component { id: chipComponent; TrackRowChip { width: 12; height: 102; gap: 1 } }

    TestCase {
        name: "TrackRowChip"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            chip.leftLevel = 0
            chip.rightLevel = 0
            chip.leftPeak = 0
            chip.rightPeak = 0
            chip.leftClip = false
            chip.rightClip = false
        }
        function part(name) { return findChild(chip, name) }

        function test_bars_fill_the_chip() {
            compare([part("leftBar").x, part("meterSeparator").x, part("rightBar").x], [0, 5.5, 7])
            compare([part("leftBar").width, part("rightBar").width, part("leftBar").height], [5, 5, 102])
            compare(part("leftBar").color, Theme.background)
            compare(part("meterSeparator").color, Theme.surface)
            Theme.themeIndex = 6
            const line = part("meterSeparator").color
            compare([line.r, line.g, line.b], [Theme.background.r, Theme.background.g, Theme.background.b])
            fuzzyCompare(line.a, 0.4, 0.003)
            compare([bare.width, findChild(bare, "leftBar").color], [13, Qt.color("#111111")], "the chip's own defaults")
        }

        function test_levels_and_peaks_data() {
            // Travel T = 100 for the 102 px bar.
            return [
            // `bands`: those the fill reaches (green, amber, red), the others left out.
                { tag: "silent", level: 0, peak: 0, fill: 0, marker: false, bands: "" },
                { tag: "half, peak at half", level: 0.5, peak: 0.5, fill: 50, marker: true, peakY: 102 - 1 - 50, bands: "g" },
                { tag: "at the amber's foot", level: 0.75, peak: 0, fill: 75, marker: false, bands: "g" },
                { tag: "into the amber", level: 0.76, peak: 0, fill: 76, marker: false, bands: "ga" },
                { tag: "at the red's foot", level: 0.9, peak: 0, fill: 90, marker: false, bands: "ga" },
                { tag: "into the red", level: 0.91, peak: 0, fill: 91, marker: false, bands: "gar" },
                { tag: "full", level: 1, peak: 1, fill: 100, marker: true, peakY: 1, bands: "gar" },
                { tag: "over: held to 1", level: 1.7, peak: 3, fill: 100, marker: true, peakY: 1, bands: "gar" },
                { tag: "below 0: held to 0", level: -0.4, peak: -1, fill: 0, marker: false, bands: "" },
                { tag: "peak 0.001 hides the marker", level: 0.2, peak: 0.001, fill: 20, marker: false, bands: "g" },
                { tag: "peak 0.0011 shows it", level: 0.2, peak: 0.0011, fill: 20, marker: true, peakY: 102 - 1 - 0.11, bands: "g" },
            ]
        }
        function test_levels_and_peaks(data) {
            chip.leftLevel = data.level
            chip.leftPeak = data.peak
            const window = findChild(part("leftBar"), "fillWindow")
            if (window === null) {
                // Nothing shown yet: the bar has made no fill parts.
                compare([data.fill, data.marker], [0, false])
                return
            }
            fuzzyCompare(window.height, data.fill, 1e-4)
            fuzzyCompare(window.y, 102 - data.fill - 1, 1e-4)
            compare(window.visible, data.fill > 0)
            const green = findChild(window, "greenBand")
            fuzzyCompare(green.y + green.height, data.fill, 1e-4, "the scale stays put: its bottom meets the fill's")
            const shown = [["greenBand", "g"], ["amberBand", "a"], ["redBand", "r"]]
                .filter(([name, letter]) => findChild(window, name).visible).map(([name, letter]) => letter).join("")
            compare(shown, data.bands)
            const marker = findChild(part("leftBar"), "peakMarker")
            compare(marker.visible, data.marker)
            if (data.marker)
                fuzzyCompare(marker.y, data.peakY, 1e-4)
            const right = findChild(part("rightBar"), "fillWindow")
            verify(right === null || right.height === 0, "the right bar has its own level")
        }

        function test_scale_bands_and_the_over_flag() {
            // The bands against the scale's top, which stands a travel above the fill's bottom.
            chip.rightLevel = 0.4
            const window = findChild(part("rightBar"), "fillWindow")
            const top = window.height - 100
            const band = (name) => findChild(window, name)
            compare([band("redBand").y - top, band("redBand").height, band("amberBand").y - top, band("amberBand").height,
                     band("greenBand").y - top, band("greenBand").height], [0, 10, 10, 15, 25, 75])
            chip.rightPeak = 0.8
            const marker = findChild(part("rightBar"), "peakMarker")
            compare(marker.color, Qt.color("#FFFFFF"))
            chip.rightClip = true
            compare(marker.color, Qt.color("#FF3030"))
        }

        // A meter that has never sounded (every row's, at start) is its bars alone: each bar makes its
        // fill and peak marker the first time it has something to show, and keeps them.
        function test_fill_parts_are_made_when_first_needed() {
            const fresh = createTemporaryObject(chipComponent, scene)
            const parts = (bar) => ["fillWindow", "redBand", "amberBand", "greenBand", "peakMarker"]
                .map((name) => findChild(findChild(fresh, bar), name))
            compare(parts("leftBar"), [null, null, null, null, null], "silent: nothing made")
            compare(parts("rightBar"), [null, null, null, null, null])
            fresh.leftPeak = 0.5
            verify(parts("leftBar").every((part) => part !== null), "a peak makes the left bar's parts")
            compare(parts("rightBar"), [null, null, null, null, null], "and only the left bar's")
            compare([findChild(fresh, "peakMarker").visible, findChild(fresh, "fillWindow").visible], [true, false])
            fresh.leftPeak = 0
            fresh.rightLevel = 0.3
            const left = parts("leftBar")
            verify(left[0] !== null && !left[0].visible && !left[4].visible, "kept, hidden again")
            fuzzyCompare(findChild(findChild(fresh, "rightBar"), "fillWindow").height, 30, 1e-4)
        }
    }
}

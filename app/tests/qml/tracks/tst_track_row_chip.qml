import QtQuick
import QtTest
import Zorvi
import ZorviTest

// The row meter: its bars and line fill the 12 px, each fill rises from 1 px above the bottom over a
// scale fixed to the bar, and the peak marker stands where the fill's top would be at the peak; and
// what it draws is what it says it draws.
Item {
    id: scene
    width: 100
    height: 200

    TrackRowChip { id: chip; x: 10; y: 10; width: 12; height: 102; gap: 1; troughColor: Theme.background }
    TrackRowChip { id: bare; x: 50; y: 10; height: 60 }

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
        function rect(r) { return [r.x, r.y, r.width, r.height] }

        function test_bars_fill_the_chip() {
            const meter = TrackMeterProbe
            compare([meter.barRect(chip, 0).x, meter.separatorRect(chip).x, meter.barRect(chip, 1).x], [0, 5.5, 7])
            compare([meter.barRect(chip, 0).width, meter.barRect(chip, 1).width, meter.barRect(chip, 0).height],
                    [5, 5, 102])
            compare(chip.troughColor, Theme.background)
            compare(chip.separatorColor, Theme.surface)
            Theme.themeIndex = 6
            const line = chip.separatorColor
            compare([line.r, line.g, line.b], [Theme.background.r, Theme.background.g, Theme.background.b])
            fuzzyCompare(line.a, 0.4, 0.003)
            compare([bare.width, bare.troughColor, meter.barRect(bare, 0).x, meter.barRect(bare, 1).x],
                    [13, Qt.color("#111111"), 0, 8],
                    "the chip's own defaults: a 2 px gap")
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
            const fill = TrackMeterProbe.fillRect(chip, 0)
            fuzzyCompare(fill.height, data.fill, 1e-4)
            fuzzyCompare(fill.y, 102 - data.fill - 1, 1e-4)
            compare([fill.x, fill.width], [1, 3])
            const shown = [[0, "g"], [1, "a"], [2, "r"]]
                .filter(([band, letter]) => TrackMeterProbe.bandShown(chip, 0, band))
                .map(([band, letter]) => letter).join("")
            compare(shown, data.bands)
            compare(TrackMeterProbe.peakShown(chip, 0), data.marker)
            if (data.marker)
                fuzzyCompare(TrackMeterProbe.peakRect(chip, 0).y, data.peakY, 1e-4)
            compare([TrackMeterProbe.fillRect(chip, 1).height, TrackMeterProbe.peakShown(chip, 1)], [0, false],
                    "the right bar has its own level")
        }

        function test_scale_bands_and_the_over_flag() {
            // The bands stand still on the bar, a travel above its bottom inside the 1 px border.
            chip.rightLevel = 0.4
            const band = (b) => rect(TrackMeterProbe.bandRect(chip, 1, b))
            compare([band(2), band(1), band(0)], [[8, 1, 3, 10], [8, 11, 3, 15], [8, 26, 3, 75]])
            chip.rightPeak = 0.8
            compare(TrackMeterProbe.peakColor(chip, 1), Qt.color("#FFFFFF"))
            chip.rightClip = true
            compare(TrackMeterProbe.peakColor(chip, 1), Qt.color("#FF3030"))
        }

        // The drawn pixels, away from the rounded ends: the trough, the line, the green fill and the red marker.
        function test_draws_what_it_says() {
            chip.leftLevel = 0.5
            chip.rightPeak = 0.8
            chip.rightClip = true
            waitForRendering(chip)
            const image = grabImage(chip)
            const at = (x, y) => image.pixel(x, y)
            compare(at(2, 30), Theme.background, "the left bar's trough above its fill")
            compare(at(2, 80), Qt.color("#00C853"), "its fill, green at half the travel")
            compare(at(6, 50), Theme.surface, "the line, from 5.5 px")
            compare(at(9, 80), Theme.background, "the right bar, empty")
            compare(at(9, 102 - 1 - 80), Qt.color("#FF3030"), "its peak marker, red with the over flag")
        }
    }
}

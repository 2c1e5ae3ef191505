import QtQuick
import QtTest
import Zorvi

// The level meter: bands by the level as a 32-bit float stores it, faint while nearly silent, never clamped.
Item {
    width: 100
    height: 200

    LevelMeter { id: meter; x: 10; y: 50; height: 100 }

    TestCase {
        name: "LevelMeter"
        when: windowShown

        function init() { Theme.themeIndex = 0 }

        function test_bands_and_strength_data() {
            return [
                { tag: "silent", level: 0, colour: "greenAlt", height: 0, opacity: 0.55 },
                { tag: "below 0.05", level: 0.0499999, colour: "greenAlt", height: 4.99999, opacity: 0.55 },
                { tag: "float 0.05", level: Math.fround(0.05), colour: "greenAlt", height: 5, opacity: 1 },
                { tag: "half", level: 0.5, colour: "greenAlt", height: 50, opacity: 1 },
                { tag: "0.75 stays low", level: 0.75, colour: "greenAlt", height: 75, opacity: 1 },
                { tag: "0.76", level: Math.fround(0.76), colour: "amber", height: 76, opacity: 1 },
                { tag: "just below 0.92", level: Math.fround(0.9199999), colour: "amber", height: 92, opacity: 1 },
                { tag: "float 0.92", level: Math.fround(0.92), colour: "red", height: 92, opacity: 1 },
                { tag: "over", level: 1.2, colour: "red", height: 120, opacity: 1 },
            ]
        }

        function test_bands_and_strength(data) {
            for (const theme of [0, 6]) {
                Theme.themeIndex = theme
                meter.level = data.level
                meter.active = data.level > 0.05
                const fill = findChild(meter, "fill")
                fuzzyCompare(fill.height, data.height, 1e-4)
                fuzzyCompare(fill.y, 100 - data.height, 1e-4)
                compare(fill.opacity, data.opacity)
                compare(meter.fillColor, Theme[data.colour], data.tag + " in theme " + theme)
            }
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The icons here are test drawings compiled into the test runner only (app/tests/qml/widgets/icons).
Rectangle {
    id: root
    width: 120
    height: 60
    color: "black"

    TintedIcon {
        id: tiles
        x: 0
        y: 0
        name: "test-tiles"
        tint: "#ff8000"
    }

    TintedIcon {
        id: ring
        x: 30
        y: 0
        width: 48
        height: 48
        name: "test-ring"
        tint: "#00c853"
    }

    TintedIcon {
        id: missing
        x: 80
        y: 0
    }

    TestCase {
        name: "TintedIcon"
        when: windowShown

        // Grabbing renders the window first, so a change shows in the next grab.
        function pixelAt(item, x, y) {
            return grabImage(item).pixel(x, y)
        }

        function compareColor(actual, expected, what) {
            const e = Qt.color(expected)
            const near = (a, b) => Math.abs(a - b) < 0.03
            verify(near(actual.r, e.r) && near(actual.g, e.g) && near(actual.b, e.b),
                   what + ": " + actual + " is not " + e)
        }

        function init() {
            tiles.tint = "#ff8000"
            tiles.width = 24
            tiles.height = 24
        }

        function test_painted_pixels_take_the_tint_and_keep_their_coverage() {
            verify(tiles.loaded)
            compareColor(pixelAt(tiles, 6, 6), "#ff8000", "opaque part")
            compareColor(pixelAt(tiles, 18, 6), Qt.rgba(0.5, 0.25, 0, 1), "half-covered part over black")
            compareColor(pixelAt(tiles, 12, 18), "black", "empty part")
            // A stroked drawing scaled to 48 px: the ring takes the tint, its inside stays empty.
            compareColor(pixelAt(ring, 24, 24 - 16), "#00c853", "ring")
            compareColor(pixelAt(ring, 24, 24), "black", "inside the ring")
            compare(tiles.implicitWidth, 24)
            compare(tiles.implicitHeight, 24)
        }

        function test_a_new_tint_or_size_redraws_it() {
            tiles.tint = "#4fa8ff"
            compareColor(pixelAt(tiles, 6, 6), "#4fa8ff", "after a tint change")
            tiles.tint = Qt.rgba(1, 1, 1, 0.5)
            compareColor(pixelAt(tiles, 6, 6), Qt.rgba(0.5, 0.5, 0.5, 1), "a half-transparent tint")
            tiles.width = 12
            tiles.height = 12
            compareColor(pixelAt(tiles, 3, 3), Qt.rgba(0.5, 0.5, 0.5, 1), "opaque part, smaller")
            compareColor(pixelAt(tiles, 3, 9), "black", "empty part, smaller")
        }

        function test_an_unknown_name_draws_nothing_and_says_so_once() {
            ignoreWarning("[icon] no icon named \"no-such-icon\" (looked for :/qt/qml/Zorvi/icons/no-such-icon.svg)")
            failOnWarning(/\[icon\]/)
            missing.tint = "white"
            missing.name = "no-such-icon"
            verify(!missing.loaded)
            for (const [x, y] of [[1, 1], [12, 12], [22, 5]])
                compareColor(pixelAt(missing, x, y), "black", "missing icon at " + x + "," + y)
            missing.name = ""
            verify(!missing.loaded)
        }
    }
}

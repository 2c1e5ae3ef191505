import QtQuick
import QtTest
import Zorvi

// The line under each lane, as drawn: at vertical zooms whose row height has a fraction, scrolled or not,
// every lane shows its line on the pixel row where its bottom edge falls. Run under the software renderer
// too, which is what a machine without a graphics card draws with.
Item {
    id: scene
    width: 700
    height: 700

    Component {
        id: canvasComponent
        ArrangementCanvas {
            viewWidth: 600
            viewHeight: 680
            trackNames: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"]
            clips: []
            playing: false
        }
    }

    TestCase {
        name: "LaneLines"
        when: windowShown

        function test_every_lane_shows_its_line_data() {
            return [
                { tag: "zoom 1.09^4", zoom: Math.pow(1.09, 4), scroll: 0 },
                { tag: "zoom 1.09^6", zoom: Math.pow(1.09, 6), scroll: 0 },
                { tag: "zoom 1.09^4, scrolled 37.3", zoom: Math.pow(1.09, 4), scroll: 37.3 },
                { tag: "zoom 1", zoom: 1, scroll: 0 },
            ]
        }
        function test_every_lane_shows_its_line(data) {
            Theme.themeIndex = 0
            const canvas = createTemporaryObject(canvasComponent, scene)
            canvas.zoomY = data.zoom
            canvas.scrollY = data.scroll
            waitForRendering(canvas)
            const image = grabImage(canvas)
            const x = 10     // inside the first beat, clear of the beat lines
            let lanes = 0
            for (let i = 0; i < 12; ++i) {
                const bottom = 25 + (i + 1) * canvas.rowHeight - data.scroll
                if (bottom < 27 || bottom > canvas.height - 1)
                    continue
                const y = Math.round(bottom) - 1
                verify(Qt.colorEqual(image.pixel(x, y), Theme.surface),
                       "lane " + i + ": " + image.pixel(x, y) + " on row " + y + ", its bottom at " + bottom.toFixed(2))
                verify(!Qt.colorEqual(image.pixel(x, y - 3), Theme.surface), "lane " + i + " is not the line's colour above it")
                ++lanes
            }
            verify(lanes >= 5, lanes + " lanes seen")
        }
    }
}

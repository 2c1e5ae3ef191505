import QtQuick
import QtTest
import Zorvi

// The selection rectangle: it spans the marquee's corners whatever the direction, stays on the
// content while it scrolls and takes the theme's accent.
Item {
    id: scene
    width: 1100
    height: 700

    Component {
        id: canvasComponent
        ArrangementCanvas { viewWidth: 1000; viewHeight: 600; trackNames: ["A", "B"]; clips: [] }
    }

    TestCase {
        name: "Marquee"
        when: windowShown

        property var canvas: null

        function init() {
            Theme.themeIndex = 0
            canvas = createTemporaryObject(canvasComponent, scene)
        }
        function cleanup() {
            ArrangementDrag.marqueeActive = false
            Theme.themeIndex = 0
        }

        function corners(x0, y0, x1, y1) {
            const d = ArrangementDrag
            d.marqueeX0 = x0
            d.marqueeY0 = y0
            d.marqueeX1 = x1
            d.marqueeY1 = y1
            d.marqueeActive = true
            return findChild(canvas, "marquee").item
        }

        function test_spans_its_corners() {
            const r = corners(300, 200, 100, 50)
            compare([r.x, r.y, r.width, r.height], [100, 50, 200, 150])
            const dot = corners(70, 80, 70, 80)
            compare([dot.x, dot.y, dot.width, dot.height], [70, 80, 0, 0])
        }

        function test_moves_with_the_scroll() {
            const r = corners(300, 200, 100, 50)
            canvas.scrollX = 40
            compare(r.x, 60)
            canvas.scrollY = 10
            compare(r.y, 40)
        }

        function test_colours_follow_the_theme() {
            const r = corners(0, 0, 10, 10)
            compare(Math.round(r.color.a * 255), 0x26)
            compare(r.border.color, Theme.accent)
            Theme.themeIndex = 1
            compare(r.border.color, Qt.color("#4FA8FF"))
            compare(Qt.rgba(r.color.r, r.color.g, r.color.b, 1), Qt.color("#4FA8FF"))
        }

        function test_exists_only_during_the_marquee() {
            corners(0, 0, 10, 10)
            verify(findChild(canvas, "marquee").item)
            ArrangementDrag.marqueeActive = false
            compare(findChild(canvas, "marquee").item, null)
        }
    }
}

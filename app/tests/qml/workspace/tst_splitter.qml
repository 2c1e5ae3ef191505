import QtQuick
import QtTest
import Zorvi

// The splitter's drag law: a left press, then the pointer's travel along the axis, held within the
// limits, in window coordinates even while the bar follows its own value.
Item {
    id: stage
    width: 1000
    height: 800

    Component {
        id: splitterComponent
        // Placed the way its owner places it: a vertical bar at x = value, a horizontal one at
        // y = 700 − value, so the bar moves under the pointer as the value changes; and, as its owner does,
        // it stores the value a move asks for.
        Splitter {
            id: owned
            onMoved: (asked) => owned.value = asked
            x: vertical ? value : 0
            y: vertical ? 0 : 700 - value
            width: vertical ? thickness : 600
            height: vertical ? 600 : thickness
        }
    }

    TestCase {
        name: "Splitter"
        when: windowShown

        function make(props) {
            const splitter = createTemporaryObject(splitterComponent, stage, props)
            verify(splitter)
            return splitter
        }

        function area(splitter) {
            return findChild(splitter, "splitterArea")
        }

        // Presses the middle of the touch area and moves by `travel` along the axis, in window pixels.
        function drag(splitter, travel, release) {
            const a = area(splitter)
            const start = a.mapToItem(stage, a.width / 2, a.height / 2)
            mousePress(stage, start.x, start.y)
            for (const step of [travel / 2, travel])
                mouseMove(stage, start.x + (splitter.vertical ? step : 0), start.y + (splitter.vertical ? 0 : step), -1,
                          Qt.LeftButton)
            if (release !== false)
                mouseRelease(stage, start.x + (splitter.vertical ? travel : 0), start.y + (splitter.vertical ? 0 : travel))
        }

        function test_drag_law_data() {
            const tracks = { vertical: true, growth: 1, value: 200, minimum: 120, maximum: 420 }
            const explorer = { vertical: true, growth: -1, value: 300, minimum: 220, maximum: 500 }
            const dock = { vertical: false, growth: -1, value: 215, minimum: 120, maximum: 600 }
            return [
                { tag: "tracks 50 right", props: tracks, travel: 50, value: 250 },
                { tag: "tracks 200 left stops at 120", props: tracks, travel: -200, value: 120 },
                { tag: "tracks 300 right stops at 420", props: tracks, travel: 300, value: 420 },
                { tag: "explorer 50 right", props: explorer, travel: 50, value: 250 },
                { tag: "explorer 100 right stops at 220", props: explorer, travel: 100, value: 220 },
                { tag: "explorer 300 left stops at 500", props: explorer, travel: -300, value: 500 },
                { tag: "dock 400 up stops at 600", props: dock, travel: -400, value: 600 },
                { tag: "dock 200 down stops at 120", props: dock, travel: 200, value: 120 },
                { tag: "crossed limits: the minimum wins", props: { vertical: true, growth: 1, value: 200, minimum: 300, maximum: 250 },
                  travel: 10, value: 300 },
            ]
        }

        function test_drag_law(data) {
            const splitter = make(data.props)
            drag(splitter, data.travel)
            compare(splitter.value, data.value)
            compare(splitter.dragging, false, "the release ends the drag")
        }

        function test_a_new_press_starts_from_the_size_reached() {
            const splitter = make({ vertical: true, growth: 1, value: 200, minimum: 120, maximum: 420 })
            drag(splitter, 50)
            drag(splitter, 30)
            compare(splitter.value, 280)
        }

        function test_only_a_left_press_drags() {
            const splitter = make({ vertical: true, growth: 1, value: 200, minimum: 120, maximum: 420 })
            const a = area(splitter)
            mousePress(a, 5, 100, Qt.RightButton)
            mouseMove(a, 45, 100, -1, Qt.RightButton)
            mouseRelease(a, 45, 100, Qt.RightButton)
            compare([splitter.value, splitter.dragging], [200, false])
            mouseMove(a, 5, 100)
            mouseMove(a, 60, 100)
            compare(splitter.value, 200, "a move without a press does nothing")
        }

        function test_a_cancelled_drag_ends_it() {
            const splitter = make({ vertical: false, growth: -1, value: 215, minimum: 120, maximum: 600 })
            drag(splitter, -20, false)
            compare([splitter.value, splitter.dragging], [235, true])
            splitter.visible = false        // the dock closes under the pointer: the drag is taken away
            compare(splitter.dragging, false)
            splitter.visible = true
            mouseMove(stage, 300, 300, -1, Qt.LeftButton)
            mouseRelease(stage, 300, 300)
            compare(splitter.value, 235, "later moves no longer resize")
        }

        function test_the_touch_area_reaches_3_px_beyond_the_bar() {
            const vertical = area(make({ vertical: true }))
            compare([vertical.x, vertical.y, vertical.width, vertical.height], [-3, 0, 11, 600])
            compare(vertical.cursorShape, Qt.SplitHCursor)
            const horizontal = area(make({ vertical: false }))
            compare([horizontal.x, horizontal.y, horizontal.width, horizontal.height], [0, -3, 600, 11])
            compare(horizontal.cursorShape, Qt.SplitVCursor)
        }

        function test_defaults_without_an_owner() {
            const vertical = make({ vertical: true })
            compare([vertical.value, vertical.minimum, vertical.maximum, vertical.thickness], [300, 160, 700, 5])
            const horizontal = make({ vertical: false })
            compare([horizontal.value, horizontal.minimum, horizontal.maximum], [215, 80, 600])
        }
    }
}

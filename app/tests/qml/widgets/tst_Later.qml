import QtQuick
import QtTest
import Zorvi
import Zorvi.markup

// A call put off until the current event is over: once however often it was asked for in the event,
// and in the order asked.
TestCase {
    id: testCase
    name: "Later"

    property var calls: []

    Component {
        id: laterComponent
        Later {
            property string name: ""
            onTriggered: testCase.calls = testCase.calls.concat([name])
        }
    }

    function make(name) {
        const later = createTemporaryObject(laterComponent, testCase, { name: name })
        verify(later)
        return later
    }

    function init() {
        calls = []
    }

    function test_once_after_the_event() {
        const later = make("a")
        later.schedule()
        later.schedule()
        compare([calls, later.pending], [[], true], "nothing runs inside the event that asked")
        tryCompare(testCase, "calls", ["a"], 30000)
        compare(later.pending, false)
        later.schedule()
        tryCompare(testCase, "calls", ["a", "a"], 30000, "asked again after it ran: runs again")
    }

    function test_in_the_order_asked() {
        const first = make("first")
        const second = make("second")
        second.schedule()
        first.schedule()
        second.schedule()
        tryCompare(testCase, "calls", ["second", "first"], 30000)
    }
}

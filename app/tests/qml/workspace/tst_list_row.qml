import QtQuick
import QtTest
import Zorvi
import Zorvi.markup

// One row of a list as a value: list values, item models changed in place, rows the list lacks.
TestCase {
    name: "ListRow"

    ListModel {
        id: levels
        ListElement { level: 0.5 }
        ListElement { level: 0.25 }
    }
    ListRow { id: second; model: levels; index: 1 }
    SignalSpy { id: secondValues; target: second; signalName: "valueChanged" }
    ListRow { id: fromList }

    function init() {
        levels.clear()
        levels.append({ level: 0.5 })
        levels.append({ level: 0.25 })
        secondValues.clear()
        fromList.model = null
        fromList.index = 0
    }

    function test_list_values_data() {
        return [
            { tag: "a row", list: [1, true, "c"], index: 2, count: 3, value: "c" },
            { tag: "past the end", list: [1, 2], index: 2, count: 2, value: undefined },
            { tag: "before the start", list: [1, 2], index: -1, count: 2, value: undefined },
            { tag: "an empty list", list: [], index: 0, count: 0, value: undefined },
            { tag: "no list", list: null, index: 0, count: 0, value: undefined },
        ]
    }

    function test_list_values(data) {
        fromList.model = data.list
        fromList.index = data.index
        compare(fromList.count, data.count)
        compare(fromList.value, data.value)
    }

    function test_a_new_list_value_is_read_again() {
        fromList.model = [false, false]
        fromList.index = 1
        compare(fromList.value, false)
        fromList.model = [false, true]
        compare(fromList.value, true)
    }

    function test_an_item_model_row_changed_in_place() {
        compare([second.count, second.value], [2, 0.25])
        levels.setProperty(0, "level", 0.9)
        compare(secondValues.count, 0, "another row's change wakes nothing")
        levels.setProperty(1, "level", 0.75)
        compare(second.value, 0.75)
        compare(secondValues.count, 1)
    }

    function test_rows_added_and_removed() {
        levels.remove(0)
        compare([second.count, second.value], [1, undefined])
        levels.insert(0, { level: 0.1 })
        compare([second.count, second.value], [2, 0.25])
        levels.clear()
        compare([second.count, second.value], [0, undefined])
    }

    function test_the_index_follows_its_binding() {
        const last = createTemporaryQmlObject("import Zorvi.markup; ListRow { index: count - 1 }", this)
        last.model = levels
        compare(last.value, 0.25)
        levels.append({ level: 1 })
        compare(last.value, 1)
    }
}

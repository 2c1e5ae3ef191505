import QtQuick
import QtTest
import Zorvi

// The top bar's push buttons, with a picture and with a label: their look by state (pressed before
// active before hovered) and what counts as a click.
Item {
    width: 200
    height: 100

    IconButton {
        id: button
        x: 20
        y: 20
        icon: "play"
        background: "#101010"
        activeBackground: "#202020"
        iconColor: "#303030"
        activeIconColor: "#404040"
        pressedIconColor: "#505050"
    }
    TextButton {
        id: labelled
        x: 100
        y: 20
        width: 40
        text: "File"
        background: "#101010"
        activeBackground: "#202020"
    }
    SignalSpy { id: clicks; target: button; signalName: "clicked" }

    TestCase {
        name: "IconButton"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            button.active = false
            labelled.active = false
            mouseMove(button.parent, 190, 90)
            clicks.clear()
        }

        // Puts `b` in the state of `data`, and gives its face's colour and its picture's tint or label's
        // colour there.
        function putInState(b, data) {
            b.active = data.active
            if (data.hover)
                mouseMove(b, 9, 9)
            if (data.press)
                mousePress(b, 9, 9)
            compare(b.buttonState, data.state)
            const face = findChild(b, "face").color.toString()
            const content = b === button ? findChild(b, "picture").tint.toString() : findChild(b, "label").color.toString()
            if (data.press)
                mouseRelease(b, 9, 9)
            mouseMove(b.parent, 190, 90)
            return [face, content]
        }

        function test_looks_by_state_data() {
            return [
                { tag: "idle", active: false, hover: false, press: false, state: 0, look: ["#101010", "#303030", Theme.text] },
                { tag: "hovered", active: false, hover: true, press: false, state: 2, look: [Theme.border, "#303030", Theme.accent] },
                { tag: "active", active: true, hover: false, press: false, state: 3, look: ["#202020", "#404040", Theme.textOnAccent] },
                { tag: "active and hovered", active: true, hover: true, press: false, state: 3, look: ["#202020", "#404040", Theme.textOnAccent] },
                { tag: "pressed", active: false, hover: true, press: true, state: 4, look: ["#101010", "#505050", Theme.text] },
                { tag: "active and pressed", active: true, hover: true, press: true, state: 4, look: ["#101010", "#505050", Theme.text] },
            ]
        }

        function test_looks_by_state(data) {
            const expected = data.look.map(c => c.toString())
            compare(putInState(button, data), [expected[0], expected[1]])
            compare(putInState(labelled, data), [expected[0], expected[2]])
        }

        function test_a_click_is_a_left_press_released_inside() {
            mouseClick(button, 9, 9)
            compare(clicks.count, 1)
            mousePress(button, 9, 9)
            mouseMove(button, 60, 9)
            compare(button.buttonState, 4, "a press held outside still shows pressed")
            mouseRelease(button, 60, 9)
            mouseClick(button, 9, 9, Qt.RightButton)
            mouseClick(button, 9, 9, Qt.MiddleButton)
            compare(clicks.count, 1)
        }

        function test_picture_or_label() {
            verify(findChild(button, "picture").visible)
            compare(findChild(button, "label"), null)
            compare(findChild(labelled, "picture"), null)
            const label = findChild(labelled, "label")
            verify(label.visible)
            compare(label.x, (40 - label.width) / 2)
            compare(label.y, (18 - label.height) / 2)
            button.icon = ""
            verify(!findChild(button, "picture").visible)
            mouseClick(button, 9, 9)
            compare(clicks.count, 1, "a button without a picture still clicks")
            button.icon = "play"
        }
    }
}

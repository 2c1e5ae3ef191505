import QtQuick
import QtTest
import Zorvi

// The track list's small buttons: the state each takes from its pointer and its flag, and the colours
// each state picks, the record button's dot included, under the default theme and under Paper.
Item {
    width: 300
    height: 200

    TrackToggleButton { id: letter; x: 20; y: 20; label: "M"; activeColor: Theme.amber }
    TrackRecordButton { id: record; x: 60; y: 20; activeColor: Theme.red }
    HeaderIconButton { id: header; x: 100; y: 20; icon: "tracks-plus" }

    TestCase {
        name: "TrackButtons"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            letter.active = false
            record.active = false
            mouseMove(parent, 250, 150)
        }
        function face(button) { return findChild(button, "face").color }

        function test_states_data() {
            return [
                { tag: "idle", active: false, hover: false, press: false, state: 0 },
                { tag: "hovered", active: false, hover: true, press: false, state: 2 },
                { tag: "on, hovered", active: true, hover: true, press: false, state: 3 },
                { tag: "pressed, off", active: false, hover: true, press: true, state: 4 },
                { tag: "pressed, on", active: true, hover: true, press: true, state: 4 },
            ]
        }
        function test_states(data) {
            for (const button of [letter, record]) {
                button.active = data.active
                if (data.hover)
                    mouseMove(button, 9, 9)
                if (data.press)
                    mousePress(button, 9, 9)
                compare(button.buttonState, data.state)
                const base = Theme.border
                const letterFace = [base, null, Theme.border, data.active ? button.activeColor : null, base][data.state]
                const recordFace = [Theme.inset, null, Theme.border, Theme.red, Theme.inset][data.state]
                compare(face(button), button === letter ? letterFace : recordFace)
                if (button === letter) {
                    compare(findChild(button, "letter").color,
                            [Theme.text, null, Theme.accent, Theme.textOnAccent, Theme.text][data.state])
                } else {
                    compare(findChild(button, "icon").tint,
                            [Theme.red, null, Theme.red, base, data.active ? base : Theme.accentLight][data.state])
                }
                if (data.press)
                    mouseRelease(button, 9, 9)
                mouseMove(parent, 250, 150)
            }
        }

        function test_paper_idle_faces() {
            Theme.themeIndex = 6
            compare(face(letter), Theme.background)
            compare(face(record), Theme.inset)
            record.active = true
            compare(findChild(record, "icon").tint, Theme.background, "the dot takes the idle face colour")
        }

        function test_header_button() {
            compare([header.buttonState, face(header), findChild(header, "icon").tint], [0, Qt.rgba(0, 0, 0, 0), Theme.text])
            mouseMove(header, 10, 10)
            compare([header.buttonState, face(header), findChild(header, "icon").tint], [2, Theme.background, Theme.text])
            mousePress(header, 10, 10)
            compare([header.buttonState, face(header), findChild(header, "icon").tint], [4, Qt.rgba(0, 0, 0, 0), Theme.accentLight])
            mouseRelease(header, 10, 10)
        }
    }
}

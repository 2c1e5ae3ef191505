import QtQuick
import QtTest
import Zorvi

// The keyboard beside the grid: keys level with their rows at every scroll, the C labels, and a click
// on a white or a black key previewing exactly that pitch.
Item {
    id: root
    width: 400
    height: 800

    PianoRollFixture { id: fixture }
    PianoKeyboard {
        id: keyboard
        width: 58
        height: 800
        onKeyClicked: (pitch) => PianoRollActions.previewNote(pitch)
    }

    TestCase {
        name: "PianoKeyboard"
        when: windowShown

        function init() {
            fixture.setUp([])
            keyboard.rowHeight = 20
            keyboard.scrollY = 0
            PianoRollState.highestNote = 127
        }
        function previews() { return fixture.named("previewNote").map(c => c[1]) }

        // The top of the row of `pitch`, in the keyboard.
        function rowTop(pitch) { return (127 - pitch) * keyboard.rowHeight - keyboard.scrollY }

        function test_clicks_preview_the_key_under_the_pointer() {
            keyboard.scrollY = 20 * (127 - 60) - 400   // C4 at y 400 … 420
            const cases = [
                { x: 20, pitch: 60 },   // white key C
                { x: 20, pitch: 61 },   // black key C#
                { x: 50, pitch: 64 },   // E, right of where black keys end
                { x: 37, pitch: 70 },   // A#, inside its 38 px
            ]
            for (const c of cases) {
                fixture.calls = []
                mouseClick(keyboard, c.x, rowTop(c.pitch) + 10)
                compare(previews(), [c.pitch], JSON.stringify(c))
            }
            fixture.calls = []
            mouseClick(keyboard, 45, rowTop(61) + 10)
            compare(previews(), [], "a black key's row beyond its 38 px belongs to no key")
            mouseClick(keyboard, 20, rowTop(60) + 10, Qt.RightButton)
            compare(previews(), [], "only the left button plays")
            mousePress(keyboard, 20, rowTop(60) + 10)
            mouseMove(keyboard, 20, rowTop(64) + 10, -1, Qt.LeftButton)
            mouseRelease(keyboard, 20, rowTop(64) + 10)
            compare(previews(), [], "released on another key")
        }

        function test_rows_follow_zoom_and_scroll_and_the_top_key() {
            for (const h of [12, 20, 40]) {
                keyboard.rowHeight = h
                keyboard.scrollY = 3 * h
                fixture.calls = []
                mouseClick(keyboard, 50, rowTop(120) + h / 2)
                compare(previews(), [120], "row height " + h)
            }
            keyboard.rowHeight = 20
            keyboard.scrollY = 0
            PianoRollState.highestNote = 125
            fixture.calls = []
            mouseClick(keyboard, 50, 10)
            compare(previews(), [125], "the top row is the highest note")
        }

        function test_c_keys_carry_their_octave_names() {
            const labels = []
            const walk = (item) => {
                if (item.label !== undefined && item.showLabel) labels.push([item.note, item.label])
                for (let i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            walk(keyboard)
            labels.sort((a, b) => a[0] - b[0])
            compare(labels.map(l => l[1]), ["C-1", "C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"])
            compare(labels[5][0], 60)
        }
    }
}

import QtQuick
import QtTest
import Zorvi
import Zorvi.header

// The readout's running text is drawn where a Text would draw the same line: centred both ways, in
// the same font, following each new text (the rows run one after another on the same items).
Item {
    width: 200
    height: 60

    Rectangle {
        id: stage
        width: 96
        height: 40
        color: "black"
        Text {
            id: reference
            width: 96
            height: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.weight: Font.Bold
            color: "white"
        }
        RunningText {
            id: running
            y: 20
            width: 96
            height: 18
            font.pixelSize: 12
            font.weight: Font.Bold
            color: "white"
        }
    }

    TestCase {
        name: "RunningText"
        when: windowShown

        // The columns and rows of `image` within the band at `top` that hold ink.
        function inkBox(image, top) {
            let left = 96, right = -1, upper = 18, lower = -1
            for (let y = 0; y < 18; ++y) {
                for (let x = 0; x < 96; ++x) {
                    if (image.red(x, top + y) > 100) {
                        left = Math.min(left, x); right = Math.max(right, x)
                        upper = Math.min(upper, y); lower = Math.max(lower, y)
                    }
                }
            }
            return [left, right, upper, lower]
        }

        function test_drawn_where_a_text_draws_the_line_data() {
            return [{ tag: "start", text: "01:01:00" }, { tag: "long", text: "118:04:888" },
                    { tag: "before the start", text: "0-1:01:00" }, { tag: "no text", text: "" }]
        }

        function test_drawn_where_a_text_draws_the_line(data) {
            reference.text = data.text
            running.text = data.text
            // Both drawn at the same frame: the running text's box lies within a pixel of the reference's.
            const near = () => {
                const image = grabImage(stage)
                const want = inkBox(image, 0)
                const got = inkBox(image, 20)
                if (data.text === "")
                    return want[1] === -1 && got[1] === -1
                // The reference's ink stands clear of the band's edges: a grab that came back blank or
                // filled compares nothing.
                const drawn = want[0] > 0 && want[1] < 95 && want[2] > 0 && want[3] < 17
                return drawn && [0, 1, 2, 3].every(i => Math.abs(got[i] - want[i]) <= 1)
            }
            tryVerify(near, 30000, "drawn where the Text draws " + data.text)
        }

        // A new colour redraws the characters already shown, and the old colour's ink is gone.
        function test_follows_a_new_colour() {
            running.text = "01:01:00"
            tryVerify(() => inkBox(grabImage(stage), 20)[1] >= 0, 30000, "drawn in white")
            running.color = "#00FF00"
            const green = () => {
                const image = grabImage(stage)
                let greenInk = false
                for (let y = 20; y < 38; ++y)
                    for (let x = 0; x < 96; ++x)
                        greenInk = greenInk || image.green(x, y) > 100
                return greenInk && inkBox(image, 20)[1] === -1
            }
            tryVerify(green, 30000, "drawn in green only")
            running.color = "white"
        }
    }
}

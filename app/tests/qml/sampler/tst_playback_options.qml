import QtQuick
import QtTest
import Zorvi

// The playback options: rows stacked from the top whatever the height, looks that follow only the
// inputs, clicks reported; and in the panel, the mode row lying under the pitch group takes no clicks.
Item {
    width: 1100
    height: 700

    PlaybackOptions { id: options; width: 280; height: 36 }
    SignalSpy { id: modes; target: options; signalName: "modeChanged" }
    SignalSpy { id: plays; target: options; signalName: "playClicked" }
    SignalSpy { id: loops; target: options; signalName: "loopClicked" }

    SamplerPanel { id: panel; y: 60; width: 1040; height: 640 }

    TestCase {
        name: "PlaybackOptions"
        when: windowShown

        function init() {
            options.playing = false
            options.oneShot = true
            options.loopEnabled = false
            for (const spy of [modes, plays, loops]) spy.clear()
        }
        function part(item, name) { return findChild(item, name) }

        function test_rows_and_widths() {
            const play = part(options, "playButton")
            const stop = part(options, "stopButton")
            const loop = part(options, "loopToggle")
            const rev = part(options, "reverseToggle")
            compare([play.x, play.width, stop.x, stop.width, play.height], [0, 29, 33, 29, 26])
            compare([loop.y, part(options, "modeSelector").y], [31, 50])
            compare(rev.x, loop.width + 4)
            fuzzyCompare(loop.width + rev.width + 4, 280, 0.01)
            fuzzyCompare(loop.width - rev.width, loop.sizeHint.preferred - rev.sizeHint.preferred, 0.01)
        }

        function test_looks_follow_the_inputs_only() {
            const play = part(options, "playButton")
            compare([play.icon, play.buttonState], ["sampler-play", 0])
            mouseClick(play)
            compare([plays.count, play.icon], [1, "sampler-play"], "a click changes nothing by itself")
            options.playing = true
            compare([play.icon, findChild(play, "frame").color], ["sampler-pause", "#4fc3a1"])
            const loop = part(options, "loopToggle")
            mouseClick(loop)
            compare([loops.count, loop.on], [1, false])
            options.loopEnabled = true
            compare(findChild(loop, "frame").border.color, "#67fed1", "on and hovered")
        }

        function test_mode_segments() {
            const selector = part(options, "modeSelector")
            const oneShot = findChild(selector, "segmentONE-SHOT")
            const gate = findChild(selector, "segmentGATE")
            compare([oneShot.text, oneShot.chosen, gate.chosen], ["ONE-SHOT", true, false])
            compare(findChild(oneShot, "selectionBar").visible, true)
            mouseClick(gate)
            compare(modes.signalArguments.map(a => a[0]), [false])
            compare(gate.chosen, false, "the marking stays until the input changes")
            mouseClick(oneShot)
            compare(modes.signalArguments.map(a => a[0]), [false, true])
            options.oneShot = false
            compare([oneShot.chosen, gate.chosen], [false, true])
        }

        function test_the_covered_mode_row_takes_no_clicks_in_the_panel() {
            const inPanel = part(panel, "playbackOptions")
            const spy = createTemporaryObject(spyMaker, inPanel, { target: inPanel, signalName: "modeChanged" })
            const selector = part(inPanel, "modeSelector")
            mouseClick(selector, 20, 9)
            mouseClick(selector, 250, 9)
            compare(spy.count, 0)
            const loopSpy = createTemporaryObject(spyMaker, inPanel, { target: inPanel, signalName: "loopClicked" })
            mouseClick(part(inPanel, "loopToggle"), 10, 5)
            compare(loopSpy.count, 1, "the uncovered toggles still answer")
        }
    }

    Component { id: spyMaker; SignalSpy {} }
}

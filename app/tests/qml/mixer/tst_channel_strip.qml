import QtQuick
import QtTest
import Zorvi

// One channel strip: where its parts stand, what each control reports, and that it changes nothing
// of its own.
Item {
    width: 300
    height: 620

    ChannelStrip { id: strip; x: 0; height: 600; channelIndex: 3; channelName: "Bass" }
    ChannelStrip { id: master; x: 150; height: 600; channelIndex: 4; isMaster: true; stripColor: Theme.text }
    SignalSpy { id: changes; target: strip; signalName: "channelChanged" }
    SignalSpy { id: adds; target: strip; signalName: "addInsert" }
    SignalSpy { id: removes; target: strip; signalName: "removeInsert" }
    SignalSpy { id: toggles; target: strip; signalName: "toggleInsert" }

    TestCase {
        name: "ChannelStrip"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            strip.volume = 0.8
            strip.pan = 0.5
            strip.muted = false
            strip.soloed = false
            strip.armed = false
            strip.insertCount = 0
            strip.insertNames = []
            strip.insertEnabled = []
            for (const spy of [changes, adds, removes, toggles]) spy.clear()
        }

        function part(item, name) { return findChild(item, name) }
        function inStrip(item, name) { const p = part(item, name); return p.mapToItem(item, 0, 0) }

        function test_buttons_stand_in_their_row() {
            compare([inStrip(strip, "muteButton").x, inStrip(strip, "soloButton").x, inStrip(strip, "armButton").x],
                    [7.5, 36.5, 65.5])
            for (const name of ["muteButton", "soloButton", "armButton"]) {
                compare(inStrip(strip, name).y, 33, name)
                compare([part(strip, name).width, part(strip, name).height], [27, 18], name)
            }
            compare(part(master, "soloButton"), null, "the master has no S")
            compare(part(master, "armButton"), null, "nor R")
            compare(inStrip(master, "muteButton").x, 36.5, "its M alone, centred")
            compare(part(master, "colorBar").color, Theme.text)
            compare(part(strip, "colorBar").color, Theme.accent)
        }

        function test_rows_stand_where_the_content_needs_them() {
            compare(inStrip(strip, "channelName").y, 7.5)
            compare(inStrip(strip, "colorBar").y, 24.5)
            compare(inStrip(strip, "insertRow0").y, 55)
            compare(inStrip(strip, "insertRow7").y, 55 + 7 * 22)
            compare(inStrip(strip, "addInsertButton").y, 231)
            compare([inStrip(strip, "panKnob").x, inStrip(strip, "panKnob").y], [34, 254])
            compare([inStrip(strip, "volumeColumn").x, inStrip(strip, "volumeColumn").y], [17.5, 297])
            compare([inStrip(strip, "readoutPlate").y, inStrip(strip, "levelMeter").x, inStrip(strip, "levelMeter").y],
                    [480, 74.5, 376.5])
            compare(inStrip(strip, "readoutPlate").y + 16 + 5, strip.contentNeeds, "501 px down to the bottom padding")
        }

        function test_flag_buttons_report_the_opposite_and_change_nothing_data() {
            return [
                { tag: "mute on", button: "muteButton", flag: "muted", parameter: "muted", was: false, value: 1 },
                { tag: "mute off", button: "muteButton", flag: "muted", parameter: "muted", was: true, value: 0 },
                { tag: "solo on", button: "soloButton", flag: "soloed", parameter: "soloed", was: false, value: 1 },
                { tag: "solo off", button: "soloButton", flag: "soloed", parameter: "soloed", was: true, value: 0 },
                { tag: "arm on", button: "armButton", flag: "armed", parameter: "arm", was: false, value: 1 },
                { tag: "arm off", button: "armButton", flag: "armed", parameter: "arm", was: true, value: 0 },
            ]
        }

        function test_flag_buttons_report_the_opposite_and_change_nothing(data) {
            strip[data.flag] = data.was
            const button = part(strip, data.button)
            mouseClick(button)
            mouseClick(button)
            compare(changes.count, 2, "two clicks before an answer report the same twice")
            compare(Array.from(changes.signalArguments[1]), [data.parameter, 3, data.value])
            compare(strip[data.flag], data.was)
            compare(button.buttonState === 3, data.was, "the look follows the flag only")
        }

        function test_on_looks_data() {
            return [
                { tag: "muted", button: "muteButton", flag: "muted", fill: "amber" },
                { tag: "soloed", button: "soloButton", flag: "soloed", fill: "accent" },
                { tag: "armed", button: "armButton", flag: "armed", fill: "red" },
            ]
        }

        function test_on_looks(data) {
            for (const theme of [0, 6]) {
                Theme.themeIndex = theme
                strip[data.flag] = true
                const button = part(strip, data.button)
                compare(button.color, Theme[data.fill], data.tag + " in theme " + theme)
                compare(button.border.color, Theme[data.fill])
                compare(part(button, "caption").color, Theme.textOnAccent)
            }
        }

        function test_pan_text_data() {
            return [
                { tag: "centre", pan: 0.5, text: "C" }, { tag: "0.52", pan: 0.52, text: "C" },
                { tag: "0.46", pan: 0.46, text: "C" }, { tag: "0.44", pan: 0.44, text: "L6" },
                { tag: "0.56", pan: 0.56, text: "R6" }, { tag: "left", pan: 0, text: "L50" },
                { tag: "right", pan: 1, text: "R50" }, { tag: "float 0.45", pan: Math.fround(0.45), text: "L5" },
                { tag: "float 0.55", pan: Math.fround(0.55), text: "R5" }, { tag: "float 0.445", pan: Math.fround(0.445), text: "L6" },
                { tag: "0.2", pan: 0.2, text: "L30" }, { tag: "tie 12.5 down", pan: 0.375, text: "L12" },
                { tag: "tie 12.5 right", pan: 0.625, text: "R12" }, { tag: "tie 37.5 up", pan: 0.125, text: "L38" },
            ]
        }

        function test_pan_text(data) {
            strip.pan = data.pan
            compare(strip.panText, data.text)
            compare(part(strip, "panKnob").valueText, data.text)
        }

        function test_the_pan_knob_reports_and_then_follows_the_channel() {
            const knob = part(strip, "panKnob")
            knob.valueEdited(0.7)
            compare(Array.from(changes.signalArguments[0]), ["pan", 3, Math.fround(0.7)])
            strip.pan = 0.25
            compare(knob.value, 0.25, "a pan set from elsewhere still reaches the knob")
        }

        function test_add_and_insert_rows_report_their_slot() {
            strip.insertCount = 3
            strip.insertNames = Array(40).fill("").map((_, i) => "n" + i)
            strip.insertEnabled = Array(40).fill(true)
            mouseClick(part(strip, "addInsertButton"))
            compare(adds.count, 1)
            mouseClick(part(part(strip, "insertRow2"), "powerButton"))
            mouseClick(part(part(strip, "insertRow1"), "removeButton"))
            compare(Array.from(toggles.signalArguments[0]), [2])
            compare(Array.from(removes.signalArguments[0]), [1])
            compare(part(strip, "insertRow2").slotName, "n26", "channel 3, slot 2: entry 26")
        }

        function test_insert_rows_past_the_count_are_hidden_and_keep_their_place() {
            strip.insertCount = 3
            strip.insertNames = Array(40).fill("").map((_, i) => "n" + i)
            strip.insertEnabled = Array(40).fill(true).map((_, i) => i !== 25)
            for (let k = 0; k < 8; ++k) {
                const row = part(strip, "insertRow" + k)
                compare(row.visible, k < 3, "row " + k)
                compare(inStrip(strip, "insertRow" + k).y, 55 + 22 * k, "row " + k + " keeps its place")
            }
            compare(part(strip, "insertRow1").opacity, 0.55, "a disabled insert is faint")
            compare(part(strip, "insertRow0").opacity, 1)
            compare(part(strip, "insertRow1").powerColor, Theme.textMuted)
            compare(part(strip, "insertRow0").powerColor, Theme.greenAlt)
            compare(findChild(part(strip, "insertRow2"), "slotNumber").text, "3")
            strip.insertCount = 0
            compare(part(strip, "insertRow0").visible, false)
            compare(inStrip(strip, "addInsertButton").y, 231, "the + stays where it is")
        }
    }
}

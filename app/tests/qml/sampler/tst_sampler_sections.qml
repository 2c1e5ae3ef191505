import QtQuick
import QtTest
import Zorvi

// The panel's sections: readouts at the defaults and after a knob turn, the switches and choices with
// their section buttons' looks, the filter curves, and every setting kept in the panel (the envelope
// in its own group).
Item {
    width: 1100
    height: 700

    Component {
        id: panelMaker
        SamplerPanel { width: 1040; height: 640 }
    }
    Component { id: spyMaker; SignalSpy {} }

    TestCase {
        name: "SamplerSections"
        when: windowShown

        property Item panel: null

        function init() { panel = createTemporaryObject(panelMaker, parent) }
        function part(name, inside) { return findChild(inside || panel, name) }
        function readout(name) { return findChild(part(name), "valueText").text }
        function spy(target, signalName) { return createTemporaryObject(spyMaker, target, { target, signalName }) }
        // Turn a knob by dragging its dial upward (100 px cover the whole range).
        function turn(name, pixels) {
            const knob = part(name)
            mousePress(knob, knob.width / 2, 20)
            mouseMove(knob, knob.width / 2, 20 - pixels / 2)
            mouseMove(knob, knob.width / 2, 20 - pixels)
            mouseRelease(knob, knob.width / 2, 20 - pixels)
        }

        function test_readouts_at_the_defaults() {
            const expected = {
                tuneKnob: "0 st", fineKnob: "0 ct", octaveKnob: "0", glideKnob: "0 ms",
                volumeKnob: "75%", panKnob: "C", widthKnob: "100%", phaseKnob: "0\u00B0",
                attackKnob: "10 ms", decayKnob: "200 ms", sustainKnob: "80%", releaseKnob: "250 ms",
                cutoffKnob: "15005 Hz", resonanceKnob: "0%", driveKnob: "0 dB",
                rateKnob: "0.7".replace(".", Qt.locale().decimalPoint) + " Hz", depthKnob: "0%",
            }
            for (const name in expected) compare(readout(name), expected[name], name)
            compare(part("gainReadout").text, "GAIN  0 dB")
            compare([part("statusReadout").text, part("statusReadout").color], ["ON", Theme.textMuted])
            compare([part("glideReadout").text, part("caption").text], ["OFF", "\u00B124 ST  \u2022  \u00B1100 CT  \u2022  \u00B14 OCT"])
        }

        function test_turning_a_knob_stores_the_value_in_the_panel_data() {
            return [
                { tag: "tune to its end", knob: "tuneKnob", pixels: 60, prop: "pitchTune", value: 1, text: "+24 st" },
                { tag: "volume down", knob: "volumeKnob", pixels: -75, prop: "volume", value: 0, text: "0%" },
                { tag: "cutoff up", knob: "cutoffKnob", pixels: 25, prop: "filterCutoff", value: 1, text: "20000 Hz" },
                { tag: "rate up", knob: "rateKnob", pixels: 15, prop: "lfoRate", value: 0.5, text: "1 Hz" },
                { tag: "pan left", knob: "panKnob", pixels: -25, prop: "pan", value: 0.25, text: "L 50" },
            ]
        }
        function test_turning_a_knob_stores_the_value_in_the_panel(data) {
            turn(data.knob, data.pixels)
            fuzzyCompare(panel[data.prop], data.value, 1e-6)
            compare(readout(data.knob), data.text)
            fuzzyCompare(part(data.knob).value, panel[data.prop], 1e-9)
        }

        function test_the_envelope_keeps_its_own_values() {
            const before = JSON.stringify([panel.volume, panel.pitchTune, panel.filterCutoff, panel.lfoRate])
            turn("attackKnob", 10)
            fuzzyCompare(part("ampEnvelope").attack, 0.11, 1e-6)
            compare(readout("attackKnob"), "110 ms")
            compare(JSON.stringify([panel.volume, panel.pitchTune, panel.filterCutoff, panel.lfoRate]), before)
        }

        function test_level_switches_and_status() {
            const toggles = spy(part("levelGroup"), "muteToggled")
            mouseClick(part("muteButton"))
            compare([panel.muted, part("statusReadout").text, part("statusReadout").color], [true, "MUTED", Theme.red])
            mouseClick(part("soloButton"))
            compare([panel.soloed, part("statusReadout").text], [true, "MUTED"], "mute wins")
            compare([part("muteButton").color, findChild(part("muteButton"), "caption").color], [Theme.red, Theme.text])
            compare(part("soloButton").color, Theme.accent)
            mouseClick(part("muteButton"))
            compare(toggles.signalArguments.map(a => a[0]), [true, false])
            compare(part("statusReadout").text, "SOLO")
        }

        function test_glide_switch() {
            const button = part("glideButton")
            const toggles = spy(part("pitchGroup"), "glideToggled")
            mouseClick(button)
            compare([panel.glideOn, button.buttonState, part("glideReadout").text, part("glideReadout").color],
                    [true, 3, "ON", Theme.accent], "on wins over hover")
            mousePress(button)
            compare([button.buttonState, button.color], [4, Theme.inset], "held down: the pressed look")
            mouseRelease(button)
            compare([panel.glideOn, button.buttonState], [false, 2])
            compare(toggles.signalArguments.map(a => a[0]), [true, false])
        }

        function test_section_button_looks() {
            const on = part("onButton", part("filterSection"))
            const caption = findChild(on, "caption")
            mouseMove(on, 5, 5)
            compare([on.color, on.border.color, caption.color], [Theme.border, Theme.surface, Theme.accent])
            const lp = part("typeLP")
            compare([lp.color, findChild(lp, "caption").color], [Theme.accent, Theme.textOnAccent], "selected")
            mousePress(lp)
            compare([lp.color, findChild(lp, "caption").color], [Theme.inset, Theme.textMuted], "pressed shows idle")
            const edits = spy(part("filterSection"), "filterTypeEdited")
            mouseMove(panel, 2, 2)
            mouseRelease(panel, 2, 2)
            compare([edits.count, lp.color], [0, Theme.accent], "released outside: no click")
            mouseMove(panel, 2, 2)
            compare([on.color, caption.color], [Theme.inset, Theme.textMuted], "idle again")
        }

        function test_filter_switch_types_and_curves() {
            const section = part("filterSection")
            const toggles = spy(section, "enabledToggled")
            const edits = spy(section, "filterTypeEdited")
            const on = part("onButton", section)
            mouseClick(on)
            mouseClick(on)
            compare([toggles.signalArguments.map(a => a[0]), on.selected], [[true, false], false])
            mouseClick(part("typeLP"))
            mouseClick(part("typeHP"))
            compare([edits.signalArguments.map(a => a[0]), panel.filterType], [["LP", "HP"], "HP"])
            const shown = () => ["curveLP", "curveHP", "curveBP"].map(n => part(n, section).itemAt(0).visible)
            compare(shown(), [false, true, false])
            section.filterType = "lp"
            compare([shown(), part("typeLP").selected], [[false, false, false], false])
            section.filterType = "LP"
            const last = part("curveLP", section).itemAt(31)
            compare([last.x, last.y, last.color], [116, 100 * (0.12 + 0.76 * 0.75), Theme.textMuted])
            mouseClick(on)
            compare(last.color, Theme.accent, "drawn in the accent while on")
        }

        function test_lfo_switches_and_choices() {
            const section = part("lfoSection")
            const dests = spy(section, "destinationEdited")
            compare([part("destPITCH").selected, part("shapeSINE").selected, part("syncButton").selected], [true, true, false])
            compare(part("statusDot", section).color, Theme.surface)
            mouseClick(part("onButton", section))
            compare([panel.lfoOn, part("statusDot", section).color], [true, Theme.accent])
            mouseClick(part("syncButton"))
            compare([panel.lfoSync, readout("rateKnob")], [true, "1/8"])
            mouseClick(part("destFILTER"))
            mouseClick(part("destFILTER"))
            compare([dests.signalArguments.map(a => a[0]), panel.lfoDestination], [["FILTER", "FILTER"], "FILTER"])
            mouseClick(part("shapeSQR"))
            compare([panel.lfoShape, part("shapeSINE").selected, part("shapeSQR").selected], ["SQR", false, true])
            section.destination = "pitch"
            compare(["destPITCH", "destFILTER", "destAMP"].map(n => part(n).selected), [false, false, false])
        }

        function test_sections_stand_at_their_places() {
            const places = {
                sampleView: [8, 8, 1004, 150], playbackOptions: [8, 158, 280, 36], pitchGroup: [8, 202, 320, 140],
                filterSection: [336, 202, 320, 150], levelGroup: [672, 202, 320, 140], ampEnvelope: [8, 350, 320, 180],
                lfoSection: [336, 360, 320, 140],
            }
            for (const name in places) {
                const p = part(name)
                compare([p.x, p.y, p.width, p.height], places[name], name)
            }
            compare(part("samplerBody").y, 42)
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The sound panel: its row at the widths the layout is worked out for, the cells, the four view
// switches (states, colours, clicks) and the master knob, which shows the host's master volume.
Item {
    id: root
    width: 1300
    height: 100

    // A host as the body is one: the knob's request is written to the master, which the panel shows.
    property real master: 0.8
    property bool hostWrites: true

    SoundPanel {
        id: panel
        width: 1190
        height: 32
        volume: root.master
        onVolumeEdited: (v) => { if (root.hostWrites) root.master = v }
    }
    SignalSpy { id: edits; target: panel; signalName: "volumeEdited" }

    TestCase {
        name: "SoundPanel"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            panel.width = 1190
            panel.poolOpen = false
            panel.beatOpen = false
            panel.explorerOpen = true
            panel.panelOpen = true
            panel.phaseInverted = false
            panel.reverse = false
            root.hostWrites = true
            root.master = 0.8
            edits.clear()
        }

        function part(name) { return findChild(panel, name) }
        function at(name) { return part(name).mapToItem(panel, 0, 0) }

        function test_row_layout_data() {
            return [
                { tag: "490: every child at its minimum", width: 490, strip: [33, 353], block: [393, 89], cell: 33, knob: 393 },
                { tag: "1190: 500 and 200 more, 5 : 2", width: 1190, strip: [33, 853], block: [893, 289], cell: 283, knob: 1093 },
                { tag: "narrower than 490: the minimums stay", width: 300, strip: [33, 353], block: [393, 89], cell: 33, knob: 393 },
            ]
        }

        function test_row_layout(data) {
            panel.width = data.width
            compare([at("parameterStrip").x, part("parameterStrip").width], data.strip)
            compare([at("toolBlock").x, part("toolBlock").width], data.block)
            compare(at("gainCell").x, data.cell, "the cells centred in the strip")
            compare(at("volumeKnob").x, data.knob, "the group packed at the block's end")
            compare(at("panelToggle").x + 18, data.block[0] + data.block[1], "the last switch ends the block")
            compare([at("poolToggle").x, at("poolToggle").y, at("leftDivider").x, at("leftDivider").y], [8, 7, 29, 6])
            compare([at("parameterStrip").y, at("volumeKnob").y, at("beatToggle").y], [3, 3, 7])
            compare([part("gainCell").width, part("reverseCell").width], [58, 58], "cells never shrink")
        }

        function readout(cell) {
            const c = part(cell)
            return c.valueItem.text
        }

        function test_fresh_readouts() {
            compare(["gainCell", "pitchCell", "octaveCell", "panCell", "phaseCell", "reverseCell"].map(readout),
                    ["0 dB", "0 st", "0 oct", "C", "0\u00b0", "OFF"])
            for (const cell of ["gainCell", "pitchCell", "octaveCell", "panCell", "phaseCell", "reverseCell"])
                compare(part(cell).valueItem.color, Theme.text, cell)
            compare(findChild(part("phaseCell"), "caption").text, "PHASE")
            const caption = findChild(part("gainCell"), "caption")
            compare([caption.y, caption.height, part("gainCell").valueItem.y, part("gainCell").valueItem.height],
                    [1, 11, 12, 13])
            compare(caption.x, (58 - caption.width) / 2, "centred in its cell")
        }

        function test_switch_cells_data() {
            return [
                { tag: "phase", cell: "phaseCell", flag: "phaseInverted", on: "180\u00b0", off: "0\u00b0" },
                { tag: "reverse", cell: "reverseCell", flag: "reverse", on: "ON", off: "OFF" },
            ]
        }

        function test_switch_cells(data) {
            const cell = part(data.cell)
            mouseClick(cell, 29, 3)     // on the caption: the whole cell is the switch
            compare([panel[data.flag], readout(data.cell)], [true, data.on])
            compare(cell.valueItem.color, Theme.accent)
            Theme.themeIndex = 3
            compare(cell.valueItem.color, Theme.accent, "follows the theme")
            mouseClick(cell, 29, 20)
            compare([panel[data.flag], readout(data.cell)], [false, data.off])
            compare(cell.valueItem.color, Theme.text)
            compare(edits.count, 0, "nothing leaves the panel")
        }

        function test_typing_changes_only_the_field() {
            const field = part("gainCell").valueItem
            mouseClick(field)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            compare([part("gainCell").width, findChild(part("gainCell"), "caption").text], [58, "GAIN"])
            keyClick(Qt.Key_5)
            compare([field.text, readout("octaveCell"), readout("panCell"), edits.count], ["5", "0 oct", "C", 0])
        }

        function test_switches_flip_their_flags_data() {
            return [
                { tag: "clip pool", toggle: "poolToggle", flag: "poolOpen" },
                { tag: "beat sequencer", toggle: "beatToggle", flag: "beatOpen" },
                { tag: "explorer", toggle: "explorerToggle", flag: "explorerOpen" },
                { tag: "bottom panel", toggle: "panelToggle", flag: "panelOpen" },
            ]
        }

        function test_switches_flip_their_flags(data) {
            const toggle = part(data.toggle)
            const was = panel[data.flag]
            mouseClick(toggle)
            compare(panel[data.flag], !was)
            mouseClick(toggle)
            compare(panel[data.flag], was)
            panel[data.flag] = true     // set from outside (the application opening a tool panel)
            compare([toggle.toggleState, findChild(toggle, "face").color], [3, Theme.accent], "lit without a click")
            mousePress(toggle)
            mouseMove(toggle, 40, 40)
            mouseRelease(toggle, 40, 40)
            compare(panel[data.flag], true, "a release outside is no click")
        }

        function colours(toggle) {
            return [toggle.toggleState, findChild(toggle, "face").color.toString(), findChild(toggle, "icon").tint.toString()]
        }

        function test_switch_colours_data() {
            return [
                { tag: "lit", theme: 0, toggle: "explorerToggle", active: true, got: [3, "#00c853", "#333333"] },
                { tag: "lit in Paper: the text colour", theme: 6, toggle: "explorerToggle", active: true, got: [3, "#00c853", "#1e1e1e"] },
                { tag: "idle", theme: 0, toggle: "beatToggle", active: false, got: [0, "#555555", "#e8e8e8"] },
                { tag: "hovered: nothing changes", theme: 0, toggle: "beatToggle", active: false, hover: true, got: [2, "#555555", "#e8e8e8"] },
                { tag: "held down, unlit: bright icon", theme: 0, toggle: "beatToggle", active: false, press: true, got: [4, "#555555", "#09f664"] },
                { tag: "held down, lit: grey face, dark icon", theme: 1, toggle: "panelToggle", active: true, press: true, got: [4, "#26303d", "#161a21"] },
                { tag: "clip pool lit in Paper: still the dark tone", theme: 6, toggle: "poolToggle", active: true, got: [3, "#00c853", "#1e1e1e"] },
                { tag: "clip pool lit", theme: 2, toggle: "poolToggle", active: true, got: [3, "#b85cff", "#191722"] },
            ]
        }

        function test_switch_colours(data) {
            Theme.themeIndex = data.theme
            const toggle = part(data.toggle)
            toggle.active = data.active
            if (data.hover)
                mouseMove(toggle, 9, 9)
            if (data.press)
                mousePress(toggle, 9, 9)
            compare(colours(toggle), data.got)
            if (data.press)
                mouseRelease(toggle, 30, 30)
            mouseMove(root, 1290, 90)
            toggle.active = Qt.binding(() => panel[{ poolToggle: "poolOpen", beatToggle: "beatOpen",
                                                     explorerToggle: "explorerOpen", panelToggle: "panelOpen" }[data.toggle]])
        }

        // Paper's lit-icon difference shows only there: the pool switch keeps the accent's dark tone
        // (#1E1E1E both), so the theme where they differ is checked by the binding's source.
        function test_paper_lit_icon_rule() {
            Theme.themeIndex = 6
            compare(part("poolToggle").activeForeground, Theme.textOnAccent)
            compare(part("explorerToggle").activeForeground, Theme.text)
        }

        function dragKnob(dy) {
            const area = findChild(part("volumeKnob"), "dragArea")
            mousePress(area, 9, 15)
            for (let step = 1; step <= Math.abs(dy); ++step)
                mouseMove(area, 9, 15 - Math.sign(dy) * step)
            mouseRelease(area, 9, 15 - dy)
        }

        function test_knob_reports_and_follows_the_master() {
            const knob = part("volumeKnob")
            dragKnob(30)
            compare(edits.count, 30)
            compare(edits.signalArguments[29][0], 1, "held at 1")
            compare([root.master, panel.volume, knob.value], [1, 1, 1])
            root.master = 0.25          // the mixer moved the master
            compare([panel.volume, knob.value], [0.25, 0.25])
            dragKnob(-5)
            fuzzyCompare(root.master, 0.2, 0.0001)
            root.master = 0.6
            compare(knob.value, 0.6, "after any number of drags")
        }

        function test_knob_shows_only_what_the_host_keeps() {
            root.hostWrites = false
            dragKnob(10)
            compare(edits.count, 10)
            compare([panel.volume, part("volumeKnob").value], [0.8, 0.8], "the request was refused")
            root.master = 0.1
            compare(part("volumeKnob").value, 0.1)
        }
    }
}

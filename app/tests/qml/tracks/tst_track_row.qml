import QtQuick
import QtTest
import Zorvi
import Zorvi.markup
import Zorvi.mixer

// A track row inside its list: the kind and colour it shows, M, S and record as the mixer's flags of
// its channel, the fader and typed entry by the volume law, the drag threshold, a fader too narrow to
// draw, and Alt + wheel over the list. `app` stands in for the application: it stores what the row asks for.
Item {
    id: scene
    width: 500
    height: 400

    QtObject {
        id: app
        property bool stores: true
        function store(parameter, channel, value) {
            if (!stores)
                return
            const key = { muted: "mixerMuted", soloed: "mixerSoloed", arm: "mixerArmed", volume: "mixerVolumes" }[parameter]
            const copy = Array.from(list[key])
            copy[channel] = parameter === "volume" ? value : value > 0.5
            list[key] = copy
        }
    }

    TrackListBody {
        id: list
        rowWidth: 400
        panelHeight: 380
        headerHeight: 24
        trackNames: ["Drums", "Bass", "Vocal"]
        onMixerChannelChanged: (parameter, channel, value) => app.store(parameter, channel, value)
    }
    SignalSpy { id: edits; target: list; signalName: "mixerChannelChanged" }
    Component { id: spyComponent; SignalSpy {} }
    SignalSpy { id: clicks; target: list; signalName: "trackClicked" }

    TestCase {
        name: "TrackRow"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            app.stores = true
            list.rowWidth = 400
            list.zoomY = 1
            list.scrollY = 0
            list.selectedTrack = 0
            list.trackNames = ["Drums", "Bass", "Vocal"]
            list.trackKinds = [3, 0, 1]
            list.trackColors = [0, 0, 0]
            list.mixerMuted = [false, false, false, false]
            list.mixerSoloed = [false, false, false, false]
            list.mixerArmed = [false, false, false, false]
            list.mixerVolumes = [0.75, 0.8, 0.6, 0.8]
            for (const spy of [edits, clicks]) spy.clear()
        }

        function rowAt(i) {
            const rows = findChild(list, "rows")
            return rows.itemAt(i)
        }
        function part(i, name) { return findChild(rowAt(i), name) }
        function volumeOf(i) { return part(i, "volumeArea") }

        function test_badge_and_label_name_the_kind_data() {
            return [
                { tag: "audio", kind: 0, letter: "A", label: "AUDIO" },
                { tag: "midi", kind: 1, letter: "M", label: "MIDI" },
                { tag: "instrument", kind: 2, letter: "I", label: "INSTRUMENTO" },
                { tag: "drums", kind: 3, letter: "B", label: "BATERIA" },
                { tag: "fx", kind: 4, letter: "FX", label: "FX" },
                { tag: "bus", kind: 5, letter: "BU", label: "BUS" },
                { tag: "master", kind: 6, letter: "MA", label: "MASTER" },
                { tag: "unknown kind", kind: 9, letter: "M", label: "MIDI" },
            ]
        }
        function test_badge_and_label_name_the_kind(data) {
            list.trackKinds = [data.kind]
            compare([part(0, "badgeLetter").text, part(0, "kindLabel").text], [data.letter, data.label])
            compare([part(1, "badgeLetter").text, part(1, "kindLabel").text], ["M", "MIDI"], "a row the list lacks: MIDI")
        }

        function test_track_colour_data() {
            return [
                { tag: "own colour", colors: [5, 0, 0], row: 0, expect: () => Palettes.colorAt(5) },
                { tag: "21 wraps to 1", colors: [21, 0, 0], row: 0, expect: () => Qt.color(Palettes.palette[1]) },
                { tag: "negative wraps", colors: [-1, 0, 0], row: 0, expect: () => Qt.color(Palettes.palette[19]) },
                { tag: "none: green", colors: [0, 0, 0], row: 1, expect: () => Theme.green },
                { tag: "none on the third row: highlight", colors: [0, 0, 0], row: 2, expect: () => Theme.highlight },
                { tag: "past the list's end", colors: [4], row: 2, expect: () => Theme.highlight },
            ]
        }
        function test_track_colour(data) {
            list.trackColors = data.colors
            compare(rowAt(data.row).trackColor, data.expect())
            compare(part(data.row, "colorStrip").color, data.expect())
        }

        function test_flags_ask_the_mixer_and_show_what_it_stores_data() {
            return [
                { tag: "mute", button: "muteButton", parameter: "muted", list: "mixerMuted", color: () => Theme.amber },
                { tag: "solo", button: "soloButton", parameter: "soloed", list: "mixerSoloed", color: () => Palettes.colorAt(7) },
                { tag: "record", button: "recordButton", parameter: "arm", list: "mixerArmed", color: () => Theme.red },
            ]
        }
        function test_flags_ask_the_mixer_and_show_what_it_stores(data) {
            list.trackColors = [0, 7, 0]
            const button = part(1, data.button)
            mouseClick(button)
            compare(edits.count, 1)
            compare(Array.from(edits.signalArguments[0]), [data.parameter, 1, 1])
            compare(list[data.list][1], true, "the application stored it")
            compare(button.buttonState, 3, "on, also under the pointer")
            compare(findChild(button, "face").color, data.color())
            mouseClick(button)
            compare(Array.from(edits.signalArguments[1]), [data.parameter, 1, 0])
            compare(button.buttonState, 2, "off again, hovered")

            // A change made in the mixer shows in the row.
            const flags = Array.from(list[data.list])
            flags[2] = true
            list[data.list] = flags
            compare(part(2, data.button).buttonState, 3)

            // Nothing stored, nothing shown.
            app.stores = false
            mouseClick(part(0, data.button))
            compare(Array.from(edits.signalArguments[2]), [data.parameter, 0, 1])
            compare(part(0, data.button).active, false)
        }

        function test_a_is_the_rows_own() {
            const button = part(0, "aButton")
            mouseClick(button)
            compare([rowAt(0).aOn, button.buttonState, edits.count], [true, 3, 0])
            compare(findChild(button, "face").color, Qt.color("#FF8C00"))
            mouseClick(button)
            compare(rowAt(0).aOn, false)
        }

        function test_fader_stands_at_the_channel_volume() {
            const area = volumeOf(2)
            verify(area.faderWidth > 0)
            compare(area.readout.visible, true)
            tryCompare(area, "volume", 0.6, 30000)
            fuzzyCompare(findChild(area, "knob").x, area.faderWidth * 0.6 - 7, 1e-4)
            compare(area.readout.text, "-12.0", "the readout follows the fader, one decimal")
            list.mixerVolumes = [0.75, 0.8, 1, 0.8]
            tryCompare(area, "volume", 1, 30000)
            compare(area.readout.text, "6.0")
            fuzzyCompare(findChild(area, "upperFill").width, area.faderWidth * 0.25, 1e-4)
            fuzzyCompare(findChild(area, "lowerFill").width, area.faderWidth * 0.75, 1e-4)
        }

        function test_typed_levels_data() {
            return [
                { tag: "-80", text: "-80", position: 0 },
                { tag: "-60", text: "-60", position: 0 },
                { tag: "-30", text: "-30", position: 0.375 },
                { tag: "0", text: "0", position: 0.75 },
                { tag: "3", text: "3", position: 0.875 },
                { tag: "12", text: "12", position: 1 },
                { tag: "a point", text: "-6.5", position: 0.75 * 53.5 / 60 },
                { tag: "a comma", text: "-6,5", position: 0.75 * 53.5 / 60 },
                { tag: "an exponent", text: "-1e1", position: undefined },
                { tag: "spaces", text: " -30 ", position: 0.375 },
                { tag: "not a number", text: "abc", position: undefined },
                { tag: "empty", text: "", position: undefined },
                { tag: "nan", text: "nan", position: undefined },
            ]
        }
        function test_typed_levels(data) {
            const area = volumeOf(1)
            tryCompare(area, "volume", 0.8, 30000)
            const readout = area.readout
            readout.forceActiveFocus()
            readout.selectAll()
            readout.remove(0, readout.length)
            readout.insert(0, data.text)
            const released = createTemporaryObject(spyComponent, scene, { target: list, signalName: "focusReleased" })
            keyClick(Qt.Key_Return)
            verify(!readout.activeFocus, "Return lets go of the focus")
            compare(released.count, 1, "the list hands the keyboard back to the window")
            if (data.position === undefined) {
                compare(edits.count, 0, "text that is not a number changes nothing")
                compare(list.mixerVolumes[1], 0.8)
                return
            }
            compare(edits.count, 1)
            compare(edits.signalArguments[0][0], "volume")
            compare(edits.signalArguments[0][1], 1)
            fuzzyCompare(edits.signalArguments[0][2], data.position, 1e-6)
            tryCompare(area, "volume", list.mixerVolumes[1], 30000)
            fuzzyCompare(area.volume, data.position, 1e-6)
            compare(readout.text, NumberText.fixedEven(VolumeLaw.positionToDb(data.position), 1, Qt.locale().decimalPoint))
        }

        function test_readout_keeps_what_is_typed_until_return() {
            const area = volumeOf(0)
            const readout = area.readout
            readout.forceActiveFocus()
            readout.remove(0, readout.length)
            readout.insert(0, "-1")
            list.mixerVolumes = [0.3, 0.8, 0.6, 0.8]
            tryCompare(area, "volume", 0.3, 30000)
            compare(readout.text, "-1", "not rewritten while typed into")
            readout.focus = false
            compare(readout.text, NumberText.fixedEven(VolumeLaw.positionToDb(0.3), 1, Qt.locale().decimalPoint))
            compare(edits.count, 0, "only Return enters a level")
        }

        function test_a_row_scrolled_away_keeps_what_is_typed() {
            const readout = volumeOf(0).readout
            readout.forceActiveFocus()
            readout.remove(0, readout.length)
            readout.insert(0, "-6")
            list.scrollY = 100
            verify(rowAt(0).visible && readout.activeFocus, "the row being typed into stays while out of view")
            compare(readout.text, "-6")
            keyClick(Qt.Key_Return)
            compare([edits.count, edits.signalArguments[0][1]], [1, 0])
            verify(!rowAt(0).visible, "let go, the row out of view is hidden")
            verify(rowAt(1).visible, "the row still in view stays")
        }

        function test_a_drag_moves_after_four_pixels_and_reports_where_it_moves_to() {
            const area = volumeOf(2)
            const touch = findChild(area, "faderTouch")
            const f = area.faderWidth
            const start = Math.round(f * 0.6)
            mousePress(touch, start, 12)
            mouseMove(touch, start + 3, 12)
            mouseMove(touch, start + 3, 15)
            compare(edits.count, 0, "3 px each way is no drag")
            mouseMove(touch, start + 4, 12)
            compare(edits.count, 1)
            fuzzyCompare(edits.signalArguments[0][2], Math.fround((start + 4) / f), 1e-6)
            mouseMove(touch, -50, 12)
            compare(edits.signalArguments[1][2], 0, "past the left end: 0")
            mouseMove(touch, f + 80, 12)
            compare(edits.signalArguments[2][2], 1, "past the right end: 1")
            mouseRelease(touch, f + 80, 12)
            tryCompare(area, "volume", 1, 30000)
            compare(list.mixerVolumes[2], 1)

            // A refused request springs back to the channel's volume.
            app.stores = false
            mousePress(touch, f - 1, 12)
            mouseMove(touch, 20, 12)
            mouseRelease(touch, 20, 12)
            compare(edits.signalArguments[3][2], Math.fround(20 / f))
            tryCompare(area, "volume", 1, 30000)
        }

        // A row whose readout is typed into or whose fader is dragged stays made while it is scrolled
        // out of view, so the edit goes on; once it ends, the row out of view is let go of.
        function test_a_row_held_by_an_edit_outlives_its_view_data() {
            return [
                { tag: "typing", hold: (area) => { area.readout.forceActiveFocus() }, release: (area) => keyClick(Qt.Key_Return),
                  held: (area) => area.readout.activeFocus },
                { tag: "dragging the fader", hold: (area) => {
                      const touch = findChild(area, "faderTouch")
                      mousePress(touch, 20, 12)
                      mouseMove(touch, 30, 12)
                  }, release: (area) => mouseRelease(list, 100, 100), // the grab takes it wherever the row is
                  held: (area) => area.dragging },
            ]
        }
        function test_a_row_held_by_an_edit_outlives_its_view(data) {
            list.trackNames = Array.from({ length: 20 }, (_, i) => "T" + i)
            const row = rowAt(0), area = volumeOf(0)
            data.hold(area)
            verify(data.held(area))
            list.scrollY = 800
            compare(rowAt(1), null, "a row out of view is not made")
            verify(rowAt(0) === row, "the held row is kept")
            verify(data.held(area), "and its edit goes on")
            data.release(area)
            compare(rowAt(0), null, "let go of once the edit ends")
            list.scrollY = 0
            verify(rowAt(0) !== null)
        }

        // Too narrow for a fader (the window's first layout) nothing of the volume area is made; given
        // room it is made, and kept: narrowed again it shows nothing and takes nothing.
        function test_too_narrow_for_a_fader() {
            list.rowWidth = 200    // 166 px of content: badge, name and buttons leave the fader nothing
            list.trackNames = ["Drums", "Bass", "Vocal", "Keys"]
            verify(rowAt(3).faderWidth <= 0)
            compare(volumeOf(3), null, "not made")
            compare(rowAt(3).volume, rowAt(3).channelVolume, "the fader's place is the channel's volume")
            list.rowWidth = 400
            const made = volumeOf(3)
            verify(made !== null && made.visible && made.faderWidth > 0, "made once there is room")
            list.rowWidth = 200
            const area = volumeOf(3)
            compare(area, made, "kept")
            verify(area.faderWidth <= 0)
            const fader = findChild(area, "fader")
            compare(fader.visible, false)
            compare(findChild(area, "faderTouch").enabled, false)
            compare([area.readout.visible, findChild(area, "unit").visible], [false, false],
                    "nor the readout, which would lie over the name and the buttons")
            mousePress(area, area.width / 2, area.height / 2 + 10)
            mouseMove(area, area.width / 2 + 30, area.height / 2 + 10)
            mouseRelease(area, area.width / 2 + 30, area.height / 2 + 10)
            compare(edits.count, 0)
        }

        // Alt + wheel anywhere over the list area, a row or the empty space under the last one, goes on
        // whole as the lanes' wheel does: a notch (120) is 10 of the timeline wheel's units, each event
        // on its own (nothing kept back, by the list or by a row), at the height the arrangement
        // measures (the list area starts 25 px down, level with the lanes). Without Alt nothing.
        function test_alt_wheel_goes_on_as_the_lanes_wheel_data() {
            return [
                { tag: "a notch over the first row", over: "row0", y: 32, deltas: [120], alt: true, got: [[0, 10, 57]] },
                { tag: "a notch towards the user", over: "row0", y: 32, deltas: [-120], alt: true, got: [[0, -10, 57]] },
                { tag: "notches over two rows, each whole", over: "row1", y: 10, deltas: [120, 120, 60], alt: true,
                  got: [[0, 10, 99], [0, 10, 99], [0, 5, 99]] },
                { tag: "small steps are not held back", over: "row2", y: 40, deltas: [20, 20], alt: true,
                  got: [[0, 20 / 12, 193], [0, 20 / 12, 193]] },
                { tag: "under the last row", over: "empty", y: 300, deltas: [120], alt: true, got: [[0, 10, 325]] },
                { tag: "without Alt nothing", over: "row0", y: 32, deltas: [120, 120], alt: false, got: [] },
            ]
        }
        function test_alt_wheel_goes_on_as_the_lanes_wheel(data) {
            const wheels = createTemporaryObject(spyComponent, scene, { target: list, signalName: "zoomWheel" })
            const area = findChild(list, "listArea")
            // Row i stands at 64 × i in the area; the empty space starts under the third row, at 192.
            const y = data.over === "empty" ? data.y : 64 * Number(data.over.slice(3)) + data.y
            for (const delta of data.deltas)
                mouseWheel(area, 20, y, 0, delta, Qt.NoButton, data.alt ? Qt.AltModifier : Qt.NoModifier)
            compare(wheels.count, data.got.length)
            for (let i = 0; i < data.got.length; ++i)
                for (let k = 0; k < 3; ++k)
                    fuzzyCompare(wheels.signalArguments[i][k], data.got[i][k], 1e-5)
        }

        function test_a_click_on_the_row_selects_it() {
            mouseClick(part(1, "badge"))
            mouseClick(part(2, "trackName"))
            compare([clicks.signalArguments[0][0], clicks.signalArguments[1][0]], [1, 2])
            compare(edits.count, 0)
            list.selectedTrack = 1
            compare([rowAt(0).selected, rowAt(1).selected], [false, true])
            tryCompare(rowAt(1), "stripWidth", 8, 30000)
            compare(part(1, "badge").border.width, 1)
            compare(String(part(1, "kindLabel").color),
                    String(Qt.color(Contrast.readable(rowAt(1).trackColor, rowAt(1).rowBack, Theme.text, 4.5))),
                    "the track's colour, as far as it reads on the row")
        }
    }
}

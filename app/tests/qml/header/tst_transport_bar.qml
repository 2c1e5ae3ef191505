import QtQuick
import QtTest
import Zorvi

// The transport strip: its buttons' flags and callbacks, the position readout, the metronome button,
// the tempo and meter boxes, and the metronome pop-up.
Item {
    id: root
    width: 700
    height: 300

    TransportBar { id: bar; x: 300; y: 10; width: implicitWidth }
    SignalSpy { id: plays; target: bar; signalName: "playToggled" }
    SignalSpy { id: records; target: bar; signalName: "recordToggled" }
    SignalSpy { id: loops; target: bar; signalName: "loopToggled" }
    SignalSpy { id: metronomes; target: bar; signalName: "metronomeToggled" }
    SignalSpy { id: tempos; target: bar; signalName: "tempoChanged" }
    SignalSpy { id: sounds; target: bar; signalName: "metronomeSoundEdited" }
    SignalSpy { id: volumes; target: bar; signalName: "metronomeVolumeEdited" }

    TestCase {
        name: "TransportBar"
        when: windowShown

        function init() {
            Theme.themeIndex = 0
            bar.bpm = 120
            bar.beatsPerBar = 4
            bar.ticksPerBeat = 960
            bar.playheadTick = 0
            bar.playing = false
            bar.recording = false
            bar.loopEnabled = false
            bar.metronomeOn = false
            bar.metronomeSound = 0
            bar.metronomeVolume = 0.7
            for (const spy of [plays, records, loops, metronomes, tempos, sounds, volumes])
                spy.clear()
        }

        function cleanup() {
            if (bar.popup)
                bar.popup.close()
        }

        function part(name) { const p = findChild(bar, name); verify(p, name); return p }
        function args(spy) { return spy.signalArguments.map(a => a[0]) }
        function same(a, b) { return Qt.colorEqual(a, b) }

        function test_buttons_flip_their_flags_then_report() {
            mouseClick(part("playButton"))
            compare(bar.playing, true)
            compare(part("playButton").icon, "pause")
            verify(same(part("playButton").iconColor, Theme.accent))
            mouseClick(part("playButton"))
            mouseClick(part("stopButton"))
            mouseClick(part("stopButton"))
            compare(args(plays), [true, false, false, false], "stop while stopped still reports false")
            mouseClick(part("recordButton"))
            verify(same(part("recordButton").iconColor, Theme.red))
            mouseClick(part("recordButton"))
            compare(args(records), [true, false])
            mouseClick(part("loopButton"))
            compare(args(loops), [true])
            compare(part("loopButton").buttonState, 3)
            compare(plays.count, 4, "record and loop report nothing else")
        }

        function test_the_loop_button_looks_by_theme() {
            bar.loopEnabled = true
            const loop = part("loopButton")
            verify(same(loop.faceColor, Theme.border))
            verify(same(loop.tint, Theme.accent))
            Theme.themeIndex = 6
            verify(same(loop.faceColor, Theme.accent))
            verify(same(loop.tint, Theme.textOnAccent))
            mousePress(loop)
            verify(same(loop.tint, Theme.accent), "held with loop on")
            mouseRelease(loop)
        }

        function test_readout_follows_the_playhead_and_the_theme() {
            const text = findChild(part("positionReadout"), "positionText")
            const cases = [[0, 4, "01:01:00"], [1000, 4, "01:02:40"], [4320, 4, "02:01:480"], [-1, 4, "00:04:959"],
                           [0, 0, "00:00:00"]]
            for (const [tick, beats, shown] of cases) {
                bar.playheadTick = tick
                bar.beatsPerBar = beats
                compare(text.text, shown)
            }
            bar.beatsPerBar = 4
            bar.playheadTick = 3840
            compare([bar.bar, bar.beat, bar.tick, bar.ticksPerBar], [2, 1, 0, 3840])
            verify(same(text.color, Theme.accent))
            Theme.themeIndex = 6
            verify(same(text.color, Theme.text))
        }

        function test_metronome_button() {
            const button = part("metronomeButton")
            const picture = findChild(button, "picture")
            bar.playheadTick = 960
            compare(picture.name, "metronome-even", "off: the even picture whatever the position")
            mouseClick(button)
            compare(bar.metronomeOn, true)
            for (const [tick, name] of [[959, "metronome-even"], [960, "metronome-odd"], [1920, "metronome-even"],
                                        [-1, "metronome-odd"]]) {
                bar.playheadTick = tick
                compare(picture.name, name, "tick " + tick)
            }
            verify(same(button.color, Theme.border))
            verify(same(picture.tint, Theme.accent))
            Theme.themeIndex = 6
            verify(same(button.color, Theme.accent))
            verify(same(picture.tint, Theme.text))
            mouseClick(button)
            compare(args(metronomes), [true, false])
            mousePress(button, 9, 9, Qt.RightButton)
            mouseRelease(button, 9, 9, Qt.RightButton)
            verify(bar.popup, "a right press opens the pop-up")
            compare(metronomes.count, 2, "and toggles nothing")
        }

        function test_tempo_wheel_steps_within_limits() {
            const box = part("tempoBox")
            const cases = [[120, 120, 121], [120, -120, 119], [300, 120, 300], [20, -120, 20], [150, 0, 149]]
            for (const [bpm, delta, asked] of cases) {
                bar.bpm = bpm
                tempos.clear()
                mouseWheel(box, 10, 9, delta === 0 ? 120 : 0, delta)
                compare(args(tempos), [asked], bpm + " by " + delta)
            }
            compare(bar.bpm, 150, "the box never writes the tempo itself")
            tempos.clear()
            const field = findChild(box, "tempoField")
            mouseWheel(field, 15, 9, 0, 120)
            compare(args(tempos), [151], "over the number too")
        }

        function test_tempo_entry() {
            const field = findChild(part("tempoBox"), "tempoField")
            const cases = [["95", [95]], ["", []], ["abc", []], ["  ", []], ["120.4", [120.4]], ["95,5", [95.5]],
                           ["0x20", []], ["1e2", []], ["Infinity", []]]
            for (const [typed, asked] of cases) {
                tempos.clear()
                field.forceActiveFocus()
                field.selectAll()
                if (typed !== "")
                    keyClick(Qt.Key_Backspace)
                field.text = typed
                keyClick(Qt.Key_Return)
                compare(args(tempos), asked, "typed '" + typed + "'")
                compare(field.text, "120", "the field shows the stored tempo again")
                verify(!field.activeFocus)
            }
            bar.bpm = 140
            compare(field.text, "140")
            compare(String(field.color), String(Qt.color(Contrast.readable(Theme.accent, Theme.border, Theme.text, 4.5))))
            Theme.themeIndex = 6
            verify(same(field.color, Theme.text))
        }

        function test_meter_box() {
            const meter = findChild(part("meterBox"), "meterText")
            compare(meter.text, "4/4")
            bar.beatsPerBar = 7
            compare(meter.text, "7/4")
        }

        // What shows at the bar's narrowest, at the width it asks for and wider: every control whole and
        // apart from its neighbour, the "BPM" label and the number side by side in the tempo box, and the
        // run centred with 8 px at each end from the width it asks for.
        function test_its_width_shows_every_control_whole() {
            const names = ["playButton", "stopButton", "recordButton", "loopButton", "positionReadout",
                           "metronomeButton", "tempoBox", "meterBox"]
            const tempo = part("tempoBox")
            const label = findChild(tempo, "bpmLabel")
            const field = findChild(tempo, "tempoField")
            verify(label.x + label.implicitWidth <= field.x, "the label ends before the number")
            verify(field.x + field.contentWidth <= tempo.width, "the number fits in the box")
            compare(bar.layoutInfo.preferred, bar.implicitWidth)
            compare(bar.layoutInfo.stretch, 1)
            const narrowest = bar.layoutInfo.min
            verify(narrowest < bar.implicitWidth, "a short header can take the spaces between the groups")
            for (const [width, end] of [[narrowest, 0], [bar.implicitWidth, 8], [bar.implicitWidth + 100, 58]]) {
                bar.width = width
                const spans = names.map(n => { const p = part(n); const x = p.mapToItem(bar, 0, 0).x; return [x, x + p.width] })
                for (let i = 1; i < spans.length; ++i)
                    verify(spans[i][0] >= spans[i - 1][1] + 2, names[i] + " stands clear of " + names[i - 1] + " at " + width)
                compare(spans[0][0], end, "the run starts " + end + " px in at " + width)
                compare(bar.width - spans[spans.length - 1][1], end, "and ends as far from the right")
            }
            bar.width = Qt.binding(() => bar.implicitWidth)
        }

        function openPopup() {
            mousePress(part("metronomeButton"), 9, 9, Qt.RightButton)
            mouseRelease(part("metronomeButton"), 9, 9, Qt.RightButton)
            tryVerify(() => bar.popup && bar.popup.opened, 30000)
            return bar.popup
        }

        function test_popup_placement_and_chips() {
            const popup = openPopup()
            compare([popup.x, popup.y, popup.width, popup.height], [bar.width - 245, 23, 220, 126])
            const row = findChild(popup.contentItem, "soundRow")
            const chips = [0, 1, 2, 3, 4].map(i => row.children[i])
            compare(chips.map(c => findChild(c, "chipLabel").text), ["CLICK", "WOOD", "BEEP", "SOFT", "HIGH"])
            verify(same(chips[0].color, Theme.accent))
            verify(same(chips[1].color, Theme.inset))
            mouseClick(chips[1])
            mouseClick(chips[1])
            compare(args(sounds), [1, 1])
            compare(bar.metronomeSound, 1)
            verify(same(chips[1].color, Theme.accent))
            verify(same(findChild(chips[1], "chipLabel").color, Theme.background))
            verify(popup.opened, "a chip click leaves the pop-up open")
            bar.metronomeSound = 9
            verify(chips.every(c => same(c.color, Theme.inset)), "a sound outside 0 … 4 marks no chip")
            const first = popup
            const again = openPopup()
            verify(again !== first)
            mouseClick(root, 5, 290)
            tryVerify(() => bar.popup === null, 30000, "a press outside closes it")
        }

        function test_volume_bar() {
            const popup = openPopup()
            const track = findChild(popup.contentItem, "volumeTrack")
            const fill = findChild(popup.contentItem, "volumeFill")
            compare(fill.width, 0.7 * track.width)
            compare(fill.x, (track.width - fill.width) / 2)
            mouseClick(track, 0, 2)
            compare(bar.metronomeVolume, 0)
            mouseClick(track, track.width - 1, 2)
            compare(bar.metronomeVolume, (track.width - 1) / track.width)
            mouseClick(track, track.width / 2, 2)
            compare(fill.width, track.width / 2)
            compare(fill.x, track.width / 4)
            volumes.clear()
            mousePress(track, track.width / 2, 2)
            mouseMove(track, -50, 2)
            mouseMove(track, track.width + 50, 2)
            mouseRelease(track, track.width + 50, 2)
            compare(args(volumes), [0, 1], "every move reports, held within 0 … 1")
            volumes.clear()
            mousePress(track, 10, 2)
            mouseRelease(track, 10, 40)
            compare(volumes.count, 0, "a press released outside without moving changes nothing")
            verify(popup.opened)
        }
    }
}

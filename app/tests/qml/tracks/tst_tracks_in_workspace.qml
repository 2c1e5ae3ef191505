import QtQuick
import QtTest
import Zorvi

// The tracks panel in the body: each row beside its arrangement lane at every zoom and scroll, Alt +
// wheel over a row the same wheel as over its lane, and a track's M, S and record one flag with its
// mixer strip's, the list and the strip both raising the window's mixer-channel-changed. `app` stores a request as the application does.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: workspaceComponent
        Workspace {
            width: 1380
            height: 880
            panelOpen: true
            activePanel: 0
            trackNames: ["Drums", "Bass", "Vocal", "Synth"]
            mixerMuted: [false, false, false, false, false]
            onMixerChannelChanged: (parameter, channel, value) => {
                const key = { muted: "mixerMuted", soloed: "mixerSoloed", arm: "mixerArmed", volume: "mixerVolumes" }[parameter]
                const copy = Array.from(this[key])
                copy[channel] = parameter === "volume" ? value : value > 0.5
                this[key] = copy
            }
        }
    }
    SignalSpy { id: requests; signalName: "mixerChannelChanged" }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "TracksInWorkspace"
        when: windowShown

        function make() {
            const ws = createTemporaryObject(workspaceComponent, scene)
            verify(ws)
            requests.clear()
            requests.target = ws
            return ws
        }
        function part(item, name) { return findChild(item, name) }
        function trackRow(ws, i) { return part(part(ws, "tracksPanel"), "rows").itemAt(i) }
        function lane(ws, i) { return part(part(ws, "arrangementCanvas"), "rowRepeater").itemAt(i) }

        function test_rows_stand_beside_their_lanes_data() {
            return [
                { tag: "zoom 1", zoom: 1, scroll: 0 },
                { tag: "zoom 0.5, scrolled 40", zoom: 0.5, scroll: 40 },
                { tag: "zoom 2.5, scrolled 90", zoom: 2.5, scroll: 90 },
            ]
        }
        function test_rows_stand_beside_their_lanes(data) {
            const ws = make()
            ws.zoomY = data.zoom
            ws.scrollY = data.scroll
            for (let i = 0; i < 4; ++i) {
                const row = trackRow(ws, i)
                const l = lane(ws, i)
                compare(row.mapToItem(null, 0, 0).y, l.mapToItem(null, 0, 0).y, "row " + i + " top")
                compare(row.height, l.height, "row " + i + " height")
            }
        }

        // Alt + wheel over a row goes on as the same wheel over its lane: one request of the timeline
        // wheel (the application zooms the rows by it), the same units and the same height.
        function test_alt_wheel_over_a_row_is_the_wheel_over_its_lane() {
            const ws = make()
            const wheels = createTemporaryObject(spyComponent, scene, { target: ws, signalName: "timelineWheel" })
            const row = trackRow(ws, 1)
            const l = lane(ws, 1)
            mouseWheel(row, 30, 20, 0, 120, Qt.NoButton, Qt.AltModifier)
            mouseWheel(l, 30, 20, 0, 120, Qt.NoButton, Qt.AltModifier)
            compare(wheels.count, 2)
            const [fromList, fromLane] = [0, 1].map(i => Array.from(wheels.signalArguments[i]))
            // dx, dy, ctrl, shift, alt and y (x is the lanes' own)
            compare([0, 1, 3, 4, 5, 6].map(k => fromList[k]), [0, 1, 3, 4, 5, 6].map(k => fromLane[k]))
            compare(fromList.slice(0, 2), [0, 10])
            compare(fromList[5], true)
        }

        // Scrolled to the end of 20 tracks, then a change that lowers the end: the scroll comes down with
        // it, so the last track still ends at the bottom of the list and of the lanes, with no empty band
        // under it.
        function test_the_scroll_stays_within_the_tracks_data() {
            return [
                // What a notch of Alt + wheel towards the user does (the application applies it).
                { tag: "the rows zoomed out a notch", change: (ws) => ws.zoomY = ws.zoomY / Math.exp(0.2) },
                { tag: "the bottom dock made smaller", change: (ws) => ws.dockHeight = 120 },
                { tag: "tracks removed", change: (ws) => ws.trackNames = ws.trackNames.slice(0, 14) },
            ]
        }
        function test_the_scroll_stays_within_the_tracks(data) {
            const ws = make()
            ws.trackNames = Array.from({ length: 20 }, (_, i) => "Track " + (i + 1))
            const canvas = part(ws, "arrangementCanvas")
            const list = part(part(ws, "tracksPanel"), "listArea")
            ws.scrollY = canvas.maxScrollY
            verify(ws.scrollY > 0)
            data.change(ws)
            verify(ws.zoomY <= 1)
            verify(canvas.maxScrollY > 0, "the tracks still run past the view")
            compare(ws.scrollY, canvas.maxScrollY)
            compare(canvas.scrollY, ws.scrollY)
            const last = ws.trackNames.length - 1
            const rowBottom = trackRow(ws, last).mapToItem(null, 0, trackRow(ws, last).height).y
            fuzzyCompare(rowBottom, list.mapToItem(null, 0, list.height).y, 0.01, "the last row ends at the list's bottom")
            const laneBottom = lane(ws, last).mapToItem(null, 0, lane(ws, last).height).y
            fuzzyCompare(laneBottom, canvas.mapToItem(null, 0, canvas.height).y, 0.01, "and its lane at the lanes' bottom")
        }

        // A hundred tracks make a row, a lane and a mixer channel for the tracks in view (and a few
        // beyond), not for every track; those made name their tracks, stand beside each other and follow a rename.
        function test_a_hundred_tracks_make_what_is_in_view_data() {
            return [
                { tag: "at the top", zoom: 1, scroll: 0 },
                { tag: "in the middle", zoom: 1, scroll: 3000 },
                { tag: "at the end", zoom: 1, scroll: -1 },
                { tag: "zoomed out, in the middle", zoom: 0.5, scroll: 1500 },
            ]
        }
        function test_a_hundred_tracks_make_what_is_in_view(data) {
            const ws = make()
            ws.trackNames = Array.from({ length: 100 }, (_, i) => "Track " + (i + 1))
            ws.mixerMuted = Array(101).fill(false)
            ws.zoomY = data.zoom
            const canvas = part(ws, "arrangementCanvas")
            ws.scrollY = data.scroll < 0 ? canvas.maxScrollY : data.scroll
            const list = part(part(ws, "tracksPanel"), "listArea")
            const made = (root, isOne) => Array.from(root.children).reduce((n, c) => n + (isOne(c) ? 1 : 0) + made(c, isOne), 0)
            const rows = made(list, c => c.trackName !== undefined && c.meterLeftLevel !== undefined)
            const lanes = made(part(canvas, "rows"), c => c.allClips !== undefined && c.rowsTop !== undefined)
            const h = 64 * ws.zoomY
            const shown = Array.from({ length: 100 }, (_, t) => t)
                .filter(t => (t + 1) * h > ws.scrollY && t * h < ws.scrollY + list.height)
            verify(shown.length > 5, shown.length + " tracks in view")
            verify(rows >= shown.length && rows <= shown.length + 2, rows + " rows made for " + shown.length + " in view")
            verify(lanes >= shown.length && lanes <= 2 * shown.length, lanes + " lanes made for " + shown.length + " in view")
            const mixer = part(ws, "mixerPanel"), strips = part(mixer, "channelArea").width / 100
            const channels = made(mixer, c => c.objectName === "mixerChannel")
            verify(channels >= strips && channels <= strips + 2 * mixer.stripMargin / 100 + 1,
                   channels + " mixer channels made for " + strips + " strips in view")
            for (const t of shown) {
                compare(trackRow(ws, t).trackName, "Track " + (t + 1))
                compare(lane(ws, t).trackIndex, t)
                compare(trackRow(ws, t).mapToItem(null, 0, 0).y, lane(ws, t).mapToItem(null, 0, 0).y, "row " + t + " beside its lane")
            }
            // A rename (or its undo) replaces the names: the rows made follow it and stay made.
            const t = shown[2], before = trackRow(ws, t)
            const names = Array.from(ws.trackNames)
            names[t] = "Renamed"
            ws.trackNames = names
            verify(trackRow(ws, t) === before, "the row is kept")
            compare(trackRow(ws, t).trackName, "Renamed")
            compare(lane(ws, t).trackName, "Renamed")
        }

        // The application hands its lists over as models whose rows come and go in place: a track added
        // there gets its row, its lane and its channel, and one removed lets go of them.
        function test_rows_follow_a_model_that_grows_and_shrinks() {
            const ws = make()
            const names = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            const muted = createTemporaryQmlObject("import QtQuick; ListModel {}", scene)
            for (let i = 0; i < 4; ++i)
                names.append({ name: "Track " + (i + 1) })
            for (let i = 0; i < 5; ++i)
                muted.append({ muted: false })
            ws.trackNames = names
            ws.mixerMuted = muted
            const channel = (i) => Array.from(part(part(ws, "mixerPanel"), "channelArea").contentItem.children)
                .find(c => c.objectName === "mixerChannel" && c.index === i)
            compare(trackRow(ws, 4), null)
            names.append({ name: "Added" })
            muted.append({ muted: false })
            compare(trackRow(ws, 4).trackName, "Added")
            compare(lane(ws, 4).trackName, "Added")
            verify(channel(5), "the new last channel")
            names.remove(4)
            muted.remove(5)
            compare(trackRow(ws, 4), null)
            compare(lane(ws, 4), null)
            verify(!channel(5))
        }

        function test_a_click_selects_the_track_for_the_lanes_too() {
            const ws = make()
            mouseClick(part(trackRow(ws, 2), "badge"))
            compare(ws.selectedTrack, 2)
            compare(part(ws, "arrangementCanvas").selectedTrack, 2)
            verify(trackRow(ws, 2).selected)
        }

        function test_flags_are_the_mixers_data() {
            return [
                { tag: "mute", row: "muteButton", strip: "muteButton", parameter: "muted", list: "mixerMuted" },
                { tag: "solo", row: "soloButton", strip: "soloButton", parameter: "soloed", list: "mixerSoloed" },
                { tag: "record", row: "recordButton", strip: "armButton", parameter: "arm", list: "mixerArmed" },
            ]
        }
        function test_flags_are_the_mixers(data) {
            const ws = make()
            // A list value replaced makes the mixer's repeater build its strips anew: look each time.
            const strip = () => Array.from(part(part(ws, "mixerPanel"), "channelArea").contentItem.children)
                .filter(c => c.objectName === "mixerChannel" && c.index === 1)[0]
            const rowButton = part(trackRow(ws, 1), data.row)

            mouseClick(rowButton)
            compare(Array.from(requests.signalArguments[0]), [data.parameter, 1, 1], "the list asks as a strip does")
            compare(ws[data.list][1], true)
            compare(part(strip(), "channelStrip")[{ muted: "muted", soloed: "soloed", arm: "armed" }[data.parameter]], true,
                    "the strip shows it")
            compare(rowButton.buttonState, 3)

            mouseClick(part(strip(), data.strip))
            compare(Array.from(requests.signalArguments[1]), [data.parameter, 1, 0])
            compare(rowButton.active, false, "and the other way round")
        }

        function test_volume_is_the_mixers() {
            const ws = make()
            ws.tracksWidth = 400
            const area = part(trackRow(ws, 0), "volumeArea")
            verify(area.faderWidth > 0)
            ws.mixerVolumes = [0.6, 0.8, 0.8, 0.8, 0.8]
            tryCompare(area, "volume", 0.6, 30000)
            area.readout.forceActiveFocus()
            area.readout.remove(0, area.readout.length)
            area.readout.insert(0, "3")
            keyClick(Qt.Key_Return)
            compare(Array.from(requests.signalArguments[0]), ["volume", 0, 0.875])
            compare(ws.mixerVolumes[0], 0.875)
        }
    }
}

import QtQuick
import QtTest
import Zorvi

// The mixer panel: one strip per channel from the application's lists, placed side by side under
// the header, the master last, and the strips kept (not made anew) when one row of a list changes.
Item {
    id: root
    width: 800
    height: 600

    MixerPanel { id: panel; width: 800; height: 560 }
    SignalSpy { id: changes; target: panel; signalName: "mixerChannelChanged" }
    SignalSpy { id: adds; target: panel; signalName: "addInsert" }
    SignalSpy { id: toggles; target: panel; signalName: "toggleInsert" }
    SignalSpy { id: detaches; target: panel; signalName: "detachClicked" }

    TestCase {
        name: "MixerPanel"
        when: windowShown

        function init() {
            panel.showHeader = true
            panel.mixerMuted = [false, false, false, false, false]
            panel.mixerVolumes = [0.8, 0.8, 0.8, 0.8, 0.8]
            panel.mixerLevels = [0, 0, 0, 0, 0]
            panel.trackNames = ["Drums", "Bass", "Vocal", "Synth", "Master"]
            panel.height = 560
            findChild(panel, "channelArea").contentX = 0
            for (const spy of [changes, adds, toggles, detaches]) spy.clear()
        }

        function strips() {
            const found = []
            const children = findChild(panel, "channelArea").contentItem.children
            for (let i = 0; i < children.length; ++i)
                if (children[i].objectName === "mixerChannel") found.push(children[i])
            return found.sort((a, b) => a.index - b.index)
        }
        function channel(index) { return strips().find(c => c.index === index) }
        function stripOf(channel) { return findChild(channel, "channelStrip") }

        function test_defaults_show_five_strips_the_last_the_master() {
            const channels = strips()
            compare(channels.length, 5)
            compare(channels.map(c => c.x), [0, 100, 200, 300, 400])
            compare(channels.map(c => stripOf(c).channelName), ["Drums", "Bass", "Vocal", "Synth", "Master"])
            compare(channels.map(c => stripOf(c).isMaster), [false, false, false, false, true])
            compare(panel.rowWidth, 800, "500 px of strips in an 800 px area")
        }

        function test_names_are_the_tracks_and_master_only_on_the_master() {
            panel.trackNames = ["Track 1", "Track 2", "Track 3", "Track 4", "Track 5", "Track 6"]
            panel.mixerMuted = Array(7).fill(false)
            const names = strips().map(c => stripOf(c).channelName)
            compare(names, ["Track 1", "Track 2", "Track 3", "Track 4", "Track 5", "Track 6", "Master"])
            panel.trackNames = ["Master", "B"]
            panel.mixerMuted = [false, false, false]
            compare(strips().map(c => stripOf(c).channelName), ["Master", "B", "Master"],
                    "a track may be called Master; the master is the last strip")
        }

        function test_eleven_channels_scroll_sideways() {
            const bar = findChild(panel, "mixerScrollBar")
            verify(!bar.visible, "five strips fit: no bar")
            panel.mixerMuted = Array(11).fill(false)
            compare(panel.rowWidth, 1100)
            const area = findChild(panel, "channelArea")
            compare(area.contentWidth, 1100)
            verify(bar.visible)
            compare([bar.y, bar.height], [area.y + area.height, 10], "under the strips, covering none")
            compare(area.height, 560 - 26 - 10)
            mouseDrag(area, 700, 300, -200, 0)
            tryVerify(() => area.contentX > 0, 30000, "dragging the content scrolls it")
            area.contentX = area.contentWidth - area.width
            compare(channel(10).x, 1000)
        }

        // Scrolled to the end, the row ends where the master's strip does: no empty band after it.
        function test_scrolled_to_the_end_the_master_ends_the_row_data() {
            return [{ tag: "11 channels", count: 11 }, { tag: "40 channels", count: 40 },
                    { tag: "101 channels", count: 101 }]
        }
        function test_scrolled_to_the_end_the_master_ends_the_row(data) {
            panel.mixerMuted = Array(data.count).fill(false)
            const area = findChild(panel, "channelArea")
            area.contentX = area.contentWidth - area.width
            tryVerify(() => channel(data.count - 1) && stripOf(channel(data.count - 1)), 30000, "the master is made")
            const master = stripOf(channel(data.count - 1))
            verify(master.isMaster)
            const end = master.mapToItem(area.contentItem, master.width, 0).x
            compare(end, area.contentWidth, "the master's right edge is the content's end")
            compare(master.mapToItem(area, master.width, 0).x, area.width, "and the view's right edge")
        }

        // Forty channels in an 800 px panel: only the channels in view (and a strip or two beyond) are
        // made, each with its strip; scrolled to the end, the last ones have theirs, showing the lists as they stand
        // and asking for their own channel, and the first ones have let go of theirs.
        function test_only_channels_in_view_have_strips() {
            panel.mixerMuted = Array(40).fill(false)
            const made = () => strips().filter(c => stripOf(c) !== null).map(c => c.index)
            compare(made(), strips().map(c => c.index), "every channel made has its strip")
            const first = made()
            verify(first.length >= 8 && first.length <= 12, "the strips in view and a margin: " + first)
            compare(first[0], 0)
            const muted = Array(40).fill(false)
            muted[38] = true
            panel.mixerMuted = muted
            const area = findChild(panel, "channelArea")
            area.contentX = area.contentWidth - area.width
            verify(made().indexOf(39) >= 0, "scrolled to the end: " + made())
            tryVerify(() => made().indexOf(0) < 0, 30000, "the first strips are let go of")
            const strip = stripOf(channel(38))
            verify(strip.muted, "a strip made later shows the list as it stands")
            mouseClick(findChild(strip, "muteButton"))
            compare(Array.from(changes.signalArguments[0]), ["muted", 38, 0])
        }

        function test_nothing_is_cut_off_and_the_header_covers_nothing() {
            const area = findChild(panel, "channelArea")
            compare(panel.contentHeight, 501 + 10 + 26, "the strips, the scroll bar's band and the header")
            compare(area.y, 26, "the strips start below the 26 px header")
            panel.height = 300
            compare(panel.stripHeight, 501, "a short panel scrolls rather than cut the strips")
            compare(area.contentHeight, 501)
            panel.height = 700
            compare(panel.stripHeight, 700 - 26, "a tall one stretches them")
            panel.showHeader = false
            compare(panel.contentHeight, 501 + 10)
            compare(area.y, 0)
            compare(findChild(panel, "headerSlot").item, null, "no header")
        }

        function test_requests_carry_their_channel() {
            panel.mixerMuted = Array(4).fill(false)
            const fourth = stripOf(strips()[3])
            mouseClick(findChild(fourth, "addInsertButton"))
            compare(Array.from(adds.signalArguments[0]), [3])
            fourth.toggleInsert(2)
            compare(Array.from(toggles.signalArguments[0]), [3, 2])
            mouseClick(findChild(fourth, "muteButton"))
            compare(Array.from(changes.signalArguments[0]), ["muted", 3, 1])
        }

        function test_the_pop_out_button_follows_detached() {
            const button = findChild(panel, "popOutButton")
            compare(button.x, 800 - 10 - 22)
            mouseClick(button)
            compare(detaches.count, 1)
            compare(panel.detached, false, "the header never sets it")
            panel.detached = true
            compare(button.visualState, 3)
            compare(findChild(button, "face").color, Theme.accent)
            panel.detached = false
        }
    }
}

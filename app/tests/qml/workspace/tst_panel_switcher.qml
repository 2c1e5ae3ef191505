import QtQuick
import QtTest
import Zorvi

// The panel switcher: which click opens, switches or closes the dock, the tabs' states and colours,
// and the row's geometry.
Item {
    id: scene
    width: 600
    height: 100

    Component {
        id: switcherComponent
        PanelSwitcher {}
    }
    Component {
        id: tabComponent
        PanelSwitcherTab {}
    }

    TestCase {
        name: "PanelSwitcher"
        when: windowShown

        function cleanup() {
            Theme.themeIndex = 0
        }

        function make(props) {
            const switcher = createTemporaryObject(switcherComponent, scene, props)
            verify(switcher)
            return switcher
        }

        function tab(switcher, k) {
            return findChild(switcher, "tab" + k)
        }

        function frame(t) { return findChild(t, "tabFrame") }
        function label(t) { return findChild(t, "tabLabel") }

        function test_clicks_data() {
            return [
                { tag: "nothing active: open on the sampler", active: -1, open: false, click: 1, after: [1, true] },
                { tag: "the lit tab of a closed dock opens it", active: 0, open: false, click: 0, after: [0, true] },
                { tag: "the active tab of an open dock closes it", active: 0, open: true, click: 0, after: [-1, false] },
                { tag: "another tab switches and stays open", active: 0, open: true, click: 1, after: [1, true] },
                { tag: "set by the application, closed by a click", active: 2, open: true, click: 2, after: [-1, false] },
                { tag: "the assistant page", active: 1, open: true, click: 3, after: [3, true] },
            ]
        }

        function test_clicks(data) {
            const switcher = make({ activePanel: data.active, panelOpen: data.open })
            mouseClick(tab(switcher, data.click))
            compare([switcher.activePanel, switcher.panelOpen], data.after)
        }

        function test_piano_roll_twice_opens_then_closes() {
            const switcher = make({ activePanel: 0, panelOpen: false })
            mouseClick(tab(switcher, 2))
            compare([switcher.activePanel, switcher.panelOpen], [2, true])
            mouseClick(tab(switcher, 2))
            compare([switcher.activePanel, switcher.panelOpen], [-1, false])
        }

        function test_a_release_outside_selects_nothing() {
            const switcher = make({ activePanel: 0, panelOpen: false })
            const sampler = tab(switcher, 1)
            mousePress(sampler, 5, 5)
            mouseMove(sampler, 5, 40, -1, Qt.LeftButton)
            mouseRelease(sampler, 5, 40)
            compare([switcher.activePanel, switcher.panelOpen], [0, false])
        }

        function test_states_and_colours() {
            const switcher = make({ activePanel: 0, panelOpen: false })
            const mixer = tab(switcher, 0)
            const sampler = tab(switcher, 1)
            compare([mixer.tabState, sampler.tabState], [3, 0], "lit by activePanel alone, the dock being closed")
            compare([frame(mixer).color, frame(mixer).border.color, label(mixer).color],
                    [Theme.accent, Theme.accent, Theme.textOnAccent])
            compare([frame(sampler).color, frame(sampler).border.color, label(sampler).color],
                    [Theme.inset, Theme.surface, Theme.textMuted])

            mouseMove(sampler, 5, 5)
            compare(sampler.tabState, 2)
            compare([frame(sampler).color, frame(sampler).border.color, label(sampler).color],
                    [Theme.border, Theme.surface, Theme.accent])
            mouseMove(mixer, 5, 5)
            compare([mixer.tabState, sampler.tabState], [3, 0], "hovering the active tab keeps its look")

            mousePress(mixer, 5, 5)
            compare(mixer.tabState, 4)
            compare([frame(mixer).color, frame(mixer).border.color, label(mixer).color],
                    [Theme.inset, Theme.surface, Theme.textMuted], "held down, the active tab rests")
            mouseRelease(mixer, 5, 5)

            Theme.themeIndex = 6
            compare(frame(tab(switcher, 3)).color, Theme.inset, "a theme change recolours the tabs")
            compare(Theme.inset, "#c6c6c6")
        }

        function test_without_an_active_panel_every_tab_rests() {
            const switcher = make({ activePanel: -1 })
            compare([0, 1, 2, 3].map(k => tab(switcher, k).tabState), [0, 0, 0, 0])
        }

        function test_layout() {
            const switcher = make({ width: 400 })
            const tabs = [0, 1, 2, 3].map(k => tab(switcher, k))
            const widths = tabs.map(t => Math.max(Math.ceil(label(t).implicitWidth) + 14, 20))
            compare(tabs.map(t => t.width), widths)
            const sum = widths.reduce((a, b) => a + b, 0)
            compare([switcher.implicitWidth, switcher.implicitHeight], [sum + 28, 26])
            let x = 5 + (400 - 10 - (sum + 18)) / 2
            for (let k = 0; k < 4; ++k) {
                const at = tabs[k].mapToItem(switcher, 0, 0)
                compare([at.x, at.y, tabs[k].height], [x, 5.5, 15], "tab " + k)
                x += widths[k] + 6
            }
            for (const t of tabs) {
                const l = label(t)
                compare([l.x, l.y, l.font.pixelSize], [(t.width - l.width) / 2, (15 - l.height) / 2, 11])
            }
            compare(tabs.map(t => label(t).text), ["Mixer", "Sampler", "Piano Roll", "AI Assistant"])
        }

        function test_a_short_label_gets_20_px() {
            const t = createTemporaryObject(tabComponent, scene, { label: "i" })
            compare(t.width, 20)
        }
    }
}

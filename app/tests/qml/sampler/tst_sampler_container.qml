import QtQuick
import QtTest
import Zorvi

// The sampler's container: the header bar in the main window and not in the floating window, the
// panel under it, the drop layer while a drop is possible, and the texts and actions it carries.
Item {
    width: 1100
    height: 700

    Component {
        id: containerMaker
        SamplerContainer { width: 1040; height: 660 }
    }

    TestCase {
        name: "SamplerContainer"
        when: windowShown

        function make(props) { return createTemporaryObject(containerMaker, parent, props || {}) }
        function part(item, name) { return findChild(item, name) }
        function rect(item) { return [item.x, item.y, item.width, item.height] }

        function test_header_and_panel_layout_data() {
            return [
                { tag: "main window", showHeader: true, h: 660, panel: [0, 26, 1040, 634], header: true },
                { tag: "floating window", showHeader: false, h: 660, panel: [0, 0, 1040, 660], header: false },
                { tag: "lower than the header", showHeader: true, h: 20, panel: [0, 26, 1040, 0], header: true },
            ]
        }
        function test_header_and_panel_layout(data) {
            const c = make({ showHeader: data.showHeader, height: data.h })
            compare(rect(part(c, "samplerPanel")), data.panel)
            compare(part(c, "popOutButton") !== null, data.header)
            compare(c.implicitHeight, data.header ? 26 : 0)
        }

        function test_the_header_bar() {
            const c = make()
            const button = part(c, "popOutButton")
            compare(part(c, "title").text, "Sampler")
            compare(part(c, "title").x, 10)
            compare([button.x, button.y, button.width, button.height], [1040 - 10 - 22, 3, 22, 20])
            const spy = createTemporaryObject(spyMaker, c, { target: c, signalName: "detachClicked" })
            mouseClick(button, 11, 10)
            compare(spy.count, 1)
            c.detached = true
            compare(button.active, true, "the detached look follows the host")
        }

        function test_the_drop_layer_covers_everything_while_a_drop_is_possible() {
            const c = make()
            const layer = part(c, "dropOverlay")
            compare(layer.item, null)
            c.dragOver = true
            const label = part(c, "dropLabel")
            verify(label !== null)
            compare(label.text, "Drop audio here")
            const overlay = label.parent
            compare(rect(overlay.parent), [0, 0, 1040, 660], "over the header too")
            compare([overlay.border.width, overlay.radius, overlay.border.color], [2, 4, Theme.accent])
            compare(overlay.color, Qt.darker(Theme.accent, 12.5))
            compare(rect(part(c, "samplerPanel")), [0, 26, 1040, 634], "the panel keeps its place")
            c.dragOver = false
            compare(layer.item, null)
        }

        function test_texts_are_one_value_with_the_panel_and_load_goes_up() {
            const c = make()
            const panel = part(c, "samplerPanel")
            compare([c.sampleName, c.hasSample, c.samplePath, c.sampleDetail], ["No Sample", false, "", ""])
            c.sampleName = "kick"
            c.hasSample = true
            compare([panel.sampleName, panel.hasSample], ["kick", true])
            panel.clearSample()
            compare([c.sampleName, c.hasSample], ["No Sample", false], "CLEAR reaches the host")
            const spy = createTemporaryObject(spyMaker, c, { target: c, signalName: "loadClicked" })
            mouseClick(part(c, "loadAction"))
            compare(spy.count, 1)
        }
    }

    Component { id: spyMaker; SignalSpy {} }
}

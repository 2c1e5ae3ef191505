import QtQuick
import QtTest
import Zorvi

// The sampler header inside its panel: the row packed from the left, badges only for texts that are
// there, CLEAR only while a sample is loaded and resetting every text, LOAD going up, and a second
// load of the same file bringing its texts back after a CLEAR.
Item {
    width: 1100
    height: 700

    SamplerPanel { id: panel; width: 1040; height: 640 }
    SignalSpy { id: loads; target: panel; signalName: "loadClicked" }

    TestCase {
        name: "SamplerHeader"
        when: windowShown

        readonly property Item header: findChild(panel, "samplerHeader")

        function init() {
            panel.clearSample()
            loads.clear()
        }
        function part(name) { return findChild(header, name) }
        function showSample(name, path, detail) {
            // In the order the application writes them.
            panel.sampleName = name
            panel.hasSample = true
            panel.samplePath = path
            panel.sampleDetail = detail
        }
        function rightOf(item) { return item.x + item.width }

        function test_at_start_nothing_is_loaded() {
            compare([header.x, header.y, header.width, header.height], [0, 0, 1020, 42])
            compare(part("title").text, "Zorvi Sampler")
            compare(part("nameLine").text, "No Sample")
            compare(part("nameLine").color, header.mutedText)
            compare(part("accentBar").color, Theme.surface)
            compare([part("accentBar").x, part("accentBar").y, part("accentBar").height], [9, 8, 25])
            compare([part("pathBadge").visible, part("detailBadge").visible], [false, false])
            compare([part("clearAction").opacity, part("loadAction").opacity], [0.4, 1])
            mouseClick(part("clearAction"))
            compare(panel.sampleName, "No Sample", "a disabled CLEAR does nothing")
            mouseClick(part("loadAction"))
            compare(loads.count, 1)
        }

        function test_the_row_packs_from_the_left() {
            showSample("kick", "", "")
            const column = part("nameLine").parent
            compare(column.x, 20)
            compare(part("loadAction").x, rightOf(column) + 9, "no gap for absent badges")
            compare(part("accentBar").color, Theme.accent)
            showSample("kick", "/samples/kick.wav", "WAV · 0.50s")
            compare(part("pathBadge").x, rightOf(column) + 9)
            compare(part("detailBadge").x, rightOf(part("pathBadge")) + 9)
            compare(part("loadAction").x, rightOf(part("detailBadge")) + 9)
            compare(part("clearAction").x, rightOf(part("loadAction")) + 9)
            compare([part("pathBadge").y, part("loadAction").y], [13.5, 14])
            verify(rightOf(part("clearAction")) < header.width, "the right end stays empty")
            const before = part("loadAction").x
            panel.sampleName = "a much longer sample name than the title"
            verify(part("loadAction").x > before, "a wider name moves the actions right")
        }

        function test_a_name_too_long_for_the_row_is_elided() {
            showSample("x".repeat(400), "", "")
            compare(rightOf(part("clearAction")), header.width - 9)
            verify(part("nameLine").truncated)
        }

        function test_clear_resets_every_text_and_the_same_file_shows_again() {
            showSample("snare", "/samples/snare.wav", "WAV · 1.20s")
            compare(part("clearAction").opacity, 1)
            mouseClick(part("clearAction"))
            compare([panel.sampleName, panel.hasSample, panel.samplePath, panel.sampleDetail], ["No Sample", false, "", ""])
            compare([part("pathBadge").visible, part("detailBadge").visible, part("clearAction").opacity], [false, false, 0.4])
            compare(findChild(panel, "dropTitle").text, "DROP A SAMPLE", "the sample view is empty again")
            mouseClick(part("loadAction"))
            compare(loads.count, 1)
            showSample("snare", "/samples/snare.wav", "WAV · 1.20s")
            compare([part("nameLine").text, part("pathBadge").visible, part("detailBadge").visible], ["snare", true, true])
        }

        function test_the_cleared_texts_of_a_beat_row_read_no_sample() {
            showSample("kick", "/s/kick.wav", "WAV · 0.50s")
            panel.sampleName = ""
            panel.hasSample = false
            panel.samplePath = ""
            panel.sampleDetail = ""
            compare([part("nameLine").text, part("nameLine").color, part("pathBadge").visible], ["No Sample", header.mutedText, false])
        }

        function test_a_detail_without_a_sample_still_shows_its_badge() {
            panel.sampleDetail = "WAV"
            compare([part("detailBadge").visible, part("pathBadge").visible], [true, false])
        }

        function test_hovering_load_lights_its_frame() {
            const load = part("loadAction")
            const face = findChild(load, "face")
            mouseMove(load, 5, 5)
            compare([load.actionState, face.color, face.border.color], [2, Theme.border, Theme.border])
            mouseMove(header, 1, 1)
            compare([load.actionState, face.color, face.border.color], [0, Theme.background, Theme.surface])
        }
    }
}

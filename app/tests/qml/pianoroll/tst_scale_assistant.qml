import QtQuick
import QtTest
import Zorvi

// The scale assistant in the panel: the header's "Escala" opens it from the last applied settings,
// picks show at once in the lanes, "Aplicar" keeps them (and sets grid snapping), "Cancelar" and
// the close icon take them back; where it opens with and without the header.
Item {
    id: root
    width: 1000
    height: 700

    PianoRollFixture { id: fixture }
    PianoRollPanel { id: panel; width: 1000; height: 700 }

    TestCase {
        name: "ScaleAssistant"
        when: windowShown

        property Item dialog: findChild(panel, "scaleDialog")

        function init() {
            fixture.setUp([])
            panel.showHeader = true
            panel.width = 1000
            panel.scaleDialogOpen = false
            panel.savedScaleTonic = "C"
            panel.savedScaleName = "Maior (Jônio)"
            panel.savedSnapToScale = false
            panel.savedHighlightScale = true
            panel.savedFoldKeys = false
            panel.snapEnabled = true
        }
        function scaleButton() { return findChild(panel, "scaleButton") }
        // Whether the lane row of `pitch` is shown as a key of the scale.
        function rowMarked(pitch) {
            const rows = findChild(panel, "keyRows")
            return rows.itemAt(pitch).marked
        }

        function test_opens_at_its_place() {
            mouseClick(scaleButton())
            verify(dialog.visible)
            compare([dialog.x, dialog.y], [1000 - 272, 32])
            panel.showHeader = false
            panel.width = 200
            compare([dialog.x, dialog.y], [8, 8])
        }

        function test_picks_show_at_once_cancel_and_close_take_them_back() {
            for (const closer of ["cancelButton", "closeButton"]) {
                mouseClick(scaleButton())
                dialog.scaleTonic = "D"
                dialog.scaleName = "Tons Inteiros"
                compare(rowMarked(62), true)
                compare(rowMarked(65), false, "F is outside D whole-tone, live before any apply")
                mouseClick(findChild(dialog, closer))
                verify(!dialog.visible, closer)
                compare([panel.scaleTonic, panel.scaleName], ["C", "Maior (Jônio)"], closer)
                compare(rowMarked(65), true, closer)
            }
        }

        // A box shows the dialog's value, before and after a click: a cancel puts the saved value back
        // on the box too, and the next click flips it again.
        function test_a_box_shows_the_value_a_cancel_puts_back() {
            for (const closer of ["cancelButton", "closeButton"]) {
                mouseClick(scaleButton())
                const box = findChild(dialog, "highlightBox")
                mouseClick(box)
                verify(!panel.highlightScale, closer)
                verify(!box.checked && !findChild(box, "checkMark").visible, closer)
                mouseClick(findChild(dialog, closer))
                verify(panel.highlightScale, closer)
                mouseClick(scaleButton())
                verify(box.checked && findChild(box, "checkMark").visible, "the box shows the saved value: " + closer)
                mouseClick(box)
                verify(!panel.highlightScale, "the next click unticks it again: " + closer)
                verify(!box.checked, closer)
                mouseClick(box)
                verify(panel.highlightScale && box.checked, closer)
                mouseClick(findChild(dialog, closer))
            }
        }

        function test_apply_keeps_the_settings_and_sets_snapping() {
            mouseClick(scaleButton())
            dialog.scaleName = "Diminuta"
            mouseClick(findChild(dialog, "foldBox"))
            mouseClick(findChild(dialog, "applyButton"))
            verify(!dialog.visible)
            verify(!panel.snapEnabled, "snap to scale was off")
            compare([panel.savedScaleName, panel.savedFoldKeys], ["Diminuta", true])

            mouseClick(scaleButton())
            mouseClick(findChild(dialog, "snapBox"))
            verify(panel.snapToScale)
            verify(!panel.snapEnabled, "the box alone leaves grid snapping")
            mouseClick(findChild(dialog, "applyButton"))
            verify(panel.snapEnabled)

            mouseClick(scaleButton())
            dialog.scaleName = "Cromática"
            mouseClick(scaleButton())                  // closed by the header: kept, not saved
            compare(panel.scaleName, "Cromática")
            mouseClick(scaleButton())
            compare(panel.scaleName, "Diminuta", "opening brings back the last applied scale")
            compare(panel.foldKeys, true)
        }

        // The scale's rows are told apart from the others at a glance in every theme of the table: every
        // in-scale row's fill stands at least 30 (RGB distance, 0 … 255) from every out-of-scale one's,
        // white and black keys alike, and no row is made see-through.
        function test_scale_rows_stand_out_in_every_theme() {
            const rows = findChild(panel, "keyRows")
            const distance = (a, b) => 255 * Math.hypot(a.r - b.r, a.g - b.g, a.b - b.b)
            try {
                for (let theme = 0; theme < Theme.backgroundByTheme.length; ++theme) {
                    Theme.themeIndex = theme
                    const inside = [], outside = []
                    for (let pitch = 60; pitch < 72; ++pitch) {
                        const row = rows.itemAt(pitch)
                        compare(row.opacity, 1, "row " + pitch + " opaque in theme " + theme)
                        const fill = findChild(row, "fill").color
                        ;(row.marked ? inside : outside).push({ pitch: pitch, fill: fill })
                    }
                    compare([inside.length, outside.length], [7, 5], "C major")
                    for (const a of inside)
                        for (const b of outside)
                            verify(distance(a.fill, b.fill) >= 30, "theme " + theme + ": key " + a.pitch + " " + a.fill
                                   + " against key " + b.pitch + " " + b.fill)
                }
            } finally {
                Theme.themeIndex = 0
            }
        }
    }
}

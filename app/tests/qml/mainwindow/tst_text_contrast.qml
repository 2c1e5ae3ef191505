import QtQuick
import QtTest
import Zorvi

// Every text the main window draws can be read, in every theme of the theme table and with every panel
// of the dock and the beat pop-up shown: its colour against what the window really drew around it (the
// commonest colour over its box) stands at least 4.5:1, or 3:1 for text of 18 px or more.
// The texts are found by walking the window's item tree, so a new panel or text is checked unasked;
// each failure names the theme, the view, the text and both colours.
TestCase {
    id: testCase
    name: "TextContrast"
    when: windowShown
    width: 1380
    height: 880

    Component {
        id: windowComponent
        MainWindow {}
    }

    function luminance(c) {
        const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }
    function ratio(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function hex(c) {
        const h = v => ("0" + Math.round(v * 255).toString(16)).slice(-2)
        return "#" + h(c.r) + h(c.g) + h(c.b)
    }

    // The texts under `root` that are drawn: shown, not see-through, not empty, inside every clipping
    // ancestor and the window. Each with its box in window coordinates (clipped) and its opacity. A
    // disabled control's text is drawn faded on purpose and is left out.
    function drawnTexts(root, win, skip) {
        const out = []
        const walk = (item, opacity, clip) => {
            if (!item || !item.visible || item === skip || !item.enabled)
                return
            const shown = opacity * item.opacity
            if (shown < 0.01)
                return
            const at = item.mapToItem(null, 0, 0)
            const box = { x: at.x, y: at.y, w: item.width, h: item.height }
            let bounds = clip
            if (item.clip)
                bounds = intersect(clip, box)
            const isText = item instanceof Text || item instanceof TextInput
            if (isText && String(item.text).trim() !== "" && item.color.a > 0) {
                const inside = intersect(bounds, box)
                if (inside.w >= 2 && inside.h >= 2)
                    out.push({ item: item, box: inside, opacity: shown })
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i], shown, bounds)
        }
        walk(root, 1, { x: 0, y: 0, w: win.width, h: win.height })
        return out
    }
    function intersect(a, b) {
        const x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
        return { x: x, y: y, w: Math.max(Math.min(a.x + a.w, b.x + b.w) - x, 0),
                 h: Math.max(Math.min(a.y + a.h, b.y + b.h) - y, 0) }
    }

    // The commonest colour over a box of the grabbed window, on a grid of points: the glyphs' strokes cover
    // less of it than what they are drawn on, and a frame drawn on the box's edge is only its outer ring.
    function backdrop(image, box) {
        const counts = {}
        let best = null, bestCount = 0
        const columns = 24, rows = 8
        for (let i = 0; i <= columns; ++i) {
            for (let j = 0; j <= rows; ++j) {
                const x = Math.min(Math.floor(box.x + (box.w - 1) * i / columns), image.width - 1)
                const y = Math.min(Math.floor(box.y + (box.h - 1) * j / rows), image.height - 1)
                const c = image.pixel(Math.max(x, 0), Math.max(y, 0))
                const key = hex(c)
                counts[key] = (counts[key] || 0) + 1
                if (counts[key] > bestCount) {
                    bestCount = counts[key]
                    best = c
                }
            }
        }
        return best
    }

    function name(item) {
        let path = []
        for (let p = item; p && path.length < 3; p = p.parent)
            if (p.objectName)
                path.unshift(p.objectName)
        return (path.join("/") || "(unnamed)") + " \"" + String(item.text).slice(0, 24) + "\""
    }

    function failuresIn(win, root, skip, label) {
        const image = grabImage(win.contentItem)
        const out = []
        for (const t of drawnTexts(root, win, skip)) {
            const bg = backdrop(image, t.box)
            const a = t.item.color.a * t.opacity
            const fg = Qt.rgba(t.item.color.r * a + bg.r * (1 - a), t.item.color.g * a + bg.g * (1 - a),
                               t.item.color.b * a + bg.b * (1 - a), 1)
            const px = t.item.font.pixelSize > 0 ? t.item.font.pixelSize : t.item.font.pointSize * 4 / 3
            const least = px >= 18 ? 3 : 4.5
            const r = ratio(fg, bg)
            if (r < least)
                out.push(label + ": " + name(t.item) + " " + hex(fg) + " on " + hex(bg) + " " + r.toFixed(2) + ":1")
        }
        return out
    }

    function test_every_text_can_be_read_in_every_theme() {
        const win = createTemporaryObject(windowComponent, testCase)
        verify(win)
        win.show()
        win.soundRate = "Sem som: sem dispositivo"
        const views = [
            { label: "mixer", panel: 0, beat: false }, { label: "sampler", panel: 1, beat: false },
            { label: "piano roll", panel: 2, beat: false }, { label: "assistant", panel: 3, beat: false },
            { label: "beat pop-up", panel: 0, beat: true },
        ]
        const failures = []
        try {
            for (let theme = 0; theme < Theme.backgroundByTheme.length; ++theme) {
                win.themeIndex = theme
                for (const view of views) {
                    win.activePanel = view.panel
                    win.panelOpen = true
                    win.beatOpen = view.beat
                    wait(0)
                    const popup = findChild(win.contentItem, "beatPopup")
                    const label = "theme " + theme + " " + view.label
                    const look = () => view.beat ? failuresIn(win, popup, null, label)
                                                 : failuresIn(win, win.contentItem, popup, label)
                    // The colours ease to the new theme: what is judged is what the window settles on,
                    // once two grabs a frame apart are the same picture.
                    let before = grabImage(win.contentItem)
                    const until = Date.now() + 60000
                    for (;;) {
                        // A grab draws the window afresh; a wait for a frame would wait out its whole limit
                        // once nothing changes any more.
                        wait(50)
                        const now = grabImage(win.contentItem)
                        if (now.equals(before) || Date.now() > until)
                            break
                        before = now
                    }
                    failures.push(...look())
                }
            }
        } finally {
            win.themeIndex = 0
            win.beatOpen = false
        }
        for (const f of failures)
            console.warn(f)
        compare(failures.length, 0, "texts below their contrast (each listed above)")
    }
}

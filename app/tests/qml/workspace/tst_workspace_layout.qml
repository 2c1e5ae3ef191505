import QtQuick
import QtTest
import Zorvi

// Where the body puts every region for each combination of its view switches, which dock page shows
// (each built when it first shows), what the children are fed, the status bar, the floating clip-pool
// box and the drag card.
Item {
    id: scene
    width: 1400
    height: 900

    Component {
        id: workspaceComponent
        Workspace { width: 1380; height: 880 }
    }

    TestCase {
        name: "WorkspaceLayout"
        when: windowShown

        // 1380 × 880: the body is 1380 × 792 at y 66.
        readonly property real bodyW: 1380
        readonly property real bodyH: 792

        function cleanup() {
            Theme.themeIndex = 0
            SamplerMetrics.visible = false
        }

        function make(props) {
            const ws = createTemporaryObject(workspaceComponent, scene, props)
            verify(ws)
            return ws
        }

        function part(ws, name) {
            const item = findChild(ws, name)
            verify(item, name)
            return item
        }

        function rect(item) {
            return [item.x, item.y, item.width, item.height]
        }

        // Shows each dock page once, so that all three are built, and leaves the dock as it was.
        function visitPages(ws) {
            const [open, active] = [ws.panelOpen, ws.activePanel]
            ws.panelOpen = true
            for (const page of [0, 1, 2])
                ws.activePanel = page
            ws.panelOpen = open
            ws.activePanel = active
        }

        function test_regions_data() {
            return [
                { tag: "pool docked, explorer and dock open", pool: true, floating: false, explorer: true, dock: true,
                  main: [230, 0, bodyW - 540, bodyH - 220], dockRect: [230, bodyH - 215, bodyW - 540, 215],
                  poolShown: true },
                { tag: "explorer hidden", pool: true, floating: false, explorer: false, dock: true,
                  main: [230, 0, bodyW - 230, bodyH - 220], dockRect: [230, bodyH - 215, bodyW - 230, 215],
                  poolShown: true },
                { tag: "pool floating: main from 5, dock from 0", pool: true, floating: true, explorer: true, dock: true,
                  main: [5, 0, bodyW - 315, bodyH - 220], dockRect: [0, bodyH - 215, bodyW - 315, 215],
                  poolShown: false },
                { tag: "pool closed, dock closed", pool: false, floating: false, explorer: true, dock: false,
                  main: [5, 0, bodyW - 315, bodyH], poolShown: false },
            ]
        }

        function test_regions(data) {
            const ws = make({ poolOpen: data.pool, poolFloating: data.floating, explorerOpen: data.explorer,
                              panelOpen: data.dock })
            compare(rect(part(ws, "body")), [0, 66, bodyW, bodyH])
            compare(rect(part(ws, "mainArea")), data.main)
            compare(part(ws, "dockedClipPool").visible, data.poolShown)
            compare(rect(part(ws, "dockedClipPool")), [5, 0, 220, bodyH])
            const box = findChild(ws, "clipPoolBox")
            compare(box !== null, data.pool && data.floating, "the floating box is built only once shown")
            if (box)
                verify(box.visible)
            const dock = part(ws, "dock")
            const splitter = part(ws, "dockSplitter")
            compare([dock.visible, splitter.visible], [data.dock, data.dock])
            if (data.dock) {
                compare(rect(dock), data.dockRect)
                compare(rect(splitter), [data.dockRect[0], bodyH - 220, data.dockRect[2], 5])
            }
            const explorer = part(ws, "explorerColumn")
            compare(explorer.visible, data.explorer)
            compare(rect(explorer), [bodyW - 305, 0, 295, bodyH])
            compare(rect(part(ws, "explorerSplitter")), [-5, 0, 5, bodyH])
            compare(rect(part(ws, "explorerPanel")), [0, 0, 295, bodyH])
        }

        function test_tracks_row() {
            const ws = make({ panelOpen: false })
            const mainWidth = bodyW - 540
            compare(rect(part(ws, "tracksPanel")), [0, 0, 200, bodyH])
            compare(rect(part(ws, "tracksSplitter")), [200, 0, 5, bodyH])
            compare(rect(part(ws, "arrangementCanvas")), [205, 0, mainWidth - 205, bodyH])
            ws.tracksWidth = 300
            compare(part(ws, "tracksPanel").width, 300)
            compare(rect(part(ws, "arrangementCanvas")), [305, 0, mainWidth - 305, bodyH], "the canvas's left edge moves")
            compare([part(ws, "tracksSplitter").color, part(ws, "dockSplitter").color, part(ws, "explorerSplitter").color],
                    [Theme.background, Theme.background, Qt.rgba(0, 0, 0, 0)])
        }

        // A drag of a splitter is the Workspace's value (which the window aliases), and the regions follow.
        function test_a_splitter_drag_is_the_workspace_value_data() {
            return [
                { tag: "tracks", splitter: "tracksSplitter", dx: 40, dy: 0, name: "tracksWidth", got: 240,
                  region: "arrangementCanvas", edge: (r) => r.x, edgeGot: 245 },
                { tag: "explorer", splitter: "explorerSplitter", dx: -40, dy: 0, name: "explorerWidth", got: 340,
                  region: "explorerColumn", edge: (r) => r.x, edgeGot: bodyW - 345 },
                { tag: "dock", splitter: "dockSplitter", dx: 0, dy: -40, name: "dockHeight", got: 255,
                  region: "mainArea", edge: (r) => r.height, edgeGot: bodyH - 260 }
            ]
        }

        function test_a_splitter_drag_is_the_workspace_value(data) {
            const ws = make({ panelOpen: true })
            const area = findChild(part(ws, data.splitter), "splitterArea")
            verify(area)
            // In the scene's coordinates: the bar moves under the pointer.
            const at = area.mapToItem(scene, area.width / 2, area.height / 2)
            mousePress(scene, at.x, at.y)
            mouseMove(scene, at.x + data.dx / 2, at.y + data.dy / 2)
            mouseMove(scene, at.x + data.dx, at.y + data.dy)
            mouseRelease(scene, at.x + data.dx, at.y + data.dy)
            compare(ws[data.name], data.got)
            compare(data.edge(part(ws, data.region)), data.edgeGot)
        }

        function test_dock_pages_data() {
            return [
                { tag: "mixer", panel: 0, shown: [true, false, false, false] },
                { tag: "sampler", panel: 1, shown: [false, true, false, false] },
                { tag: "piano roll", panel: 2, shown: [false, false, true, false] },
                { tag: "assistant", panel: 3, shown: [false, false, false, true] },
                { tag: "5 shows none", panel: 5, shown: [false, false, false, false] },
                { tag: "-1 shows none", panel: -1, shown: [false, false, false, false] },
            ]
        }

        function test_dock_pages(data) {
            const ws = make({ panelOpen: true, activePanel: data.panel })
            const pages = ["mixerPanel", "samplerContainer", "pianoRollPanel", "assistantPage"].map(n => findChild(ws, n))
            compare(pages.map(p => p !== null && p.visible), data.shown)
            compare(pages.slice(0, 3).map(p => p !== null), data.shown.slice(0, 3), "only the shown panel is built")
            verify(part(ws, "dock").visible, "the dock shows, with or without a page")
            for (const page of pages.filter(p => p !== null))
                compare([page.width, page.height], [bodyW - 540, 215])
            compare(pages[3].color, Theme.background)
        }

        // A dock panel is built the first time its page shows, not with the body (the dock starts closed),
        // and stays, hidden, with what it holds, when another page or none shows.
        function test_a_dock_panel_is_built_when_first_shown() {
            const ws = make({ panelOpen: false, activePanel: 1 })
            compare(["mixerPanel", "samplerContainer", "pianoRollPanel"].map(n => findChild(ws, n)), [null, null, null])
            ws.panelOpen = true
            const sampler = part(ws, "samplerContainer")
            sampler.sampleName = "kick.wav"
            ws.activePanel = 0
            compare([findChild(ws, "pianoRollPanel"), sampler.visible, part(ws, "mixerPanel").visible], [null, false, true])
            ws.panelOpen = false
            ws.activePanel = 1
            ws.panelOpen = true
            verify(part(ws, "samplerContainer") === sampler, "the same sampler shows again")
            compare([sampler.visible, sampler.sampleName, ws.samplerSampleName], [true, "kick.wav", "kick.wav"])
        }

        function test_the_dock_splitter_resizes_every_page() {
            const ws = make({ panelOpen: true, activePanel: 0 })
            visitPages(ws)
            ws.dockHeight = 400
            for (const name of ["mixerPanel", "samplerContainer", "pianoRollPanel"])
                compare(part(ws, name).height, 400, name)
            compare(part(ws, "mainArea").height, bodyH - 405)
        }

        function test_detached_flags_data() {
            return [
                { tag: "mixer out", rows: [true, false, false], flags: [true, false, false] },
                { tag: "piano roll out", rows: [false, false, true], flags: [false, false, true] },
                { tag: "missing rows read as not", rows: [false, true], flags: [false, true, false] },
                { tag: "no rows", rows: [], flags: [false, false, false] },
            ]
        }

        function test_detached_flags(data) {
            const ws = make({ detachedPanels: data.rows })
            visitPages(ws)
            compare(["mixerPanel", "samplerContainer", "pianoRollPanel"].map(n => part(ws, n).detached), data.flags)
        }

        function test_feeds() {
            const ws = make({ panelOpen: true, activePanel: 0, maxInsertCount: 3, trackNames: ["A", "B"],
                              trackColors: [4, 5], zoomY: 2, scrollY: 30 })
            visitPages(ws)
            ws.poolFloating = true
            const tracks = part(ws, "tracksPanel")
            compare([tracks.trackNames, tracks.trackColors, tracks.zoomY, tracks.scrollY], [["A", "B"], [4, 5], 2, 30])
            compare([tracks.meterLeftClips, tracks.meterRightClips, tracks.meterLeftPeaks, tracks.meterRightPeaks],
                    [[], [], [], []], "nothing fills the overs and peaks")
            compare([tracks.meterLeftLevels, tracks.meterRightLevels], [ws.mixerLevels, ws.mixerLevels],
                    "both bars show the channel's level")
            compare([tracks.mixerMuted, tracks.mixerVolumes, tracks.trackKinds], [ws.mixerMuted, ws.mixerVolumes, ws.trackKinds])
            compare(part(ws, "mixerPanel").maxInsertCount, 3)
            compare([part(ws, "mixerPanel").showHeader, part(ws, "samplerContainer").showHeader,
                     part(ws, "pianoRollPanel").showHeader], [true, true, true])
            compare(part(ws, "dockedClipPool").clips, ws.clips)
            compare(part(ws, "floatingClipPool").clips, ws.clips)
            compare(part(ws, "arrangementCanvas").clips, ws.clips)
            compare(part(ws, "explorerPanel").width, 295)
            ws.samplerSampleName = "kick.wav"
            compare(part(ws, "samplerContainer").sampleName, "kick.wav")
            part(ws, "samplerContainer").hasSample = true
            compare(ws.samplerHasSample, true, "the container's texts are the body's")
            part(ws, "explorerPanel").searchText = "snare"
            compare(ws.explorerSearchText, "snare")
        }

        function test_the_sampler_hint_follows_the_drag_and_the_zone() {
            const ws = make({ panelOpen: true, activePanel: 1 })
            const sampler = part(ws, "samplerContainer")
            SamplerMetrics.visible = true
            ws.dragActive = true
            compare(sampler.dragOver, false, "not before the first move")
            const overlay = part(sampler, "dropOverlay")
            compare(overlay.item, null)
            ws.dragInited = true
            compare(sampler.dragOver, true)
            compare(findChild(overlay.item, "dropLabel").text, "Drop audio here", "shown from the first move")
            SamplerMetrics.visible = false
            compare([sampler.dragOver, overlay.item], [false, null], "not while the sampler is not on screen")
        }

        function test_status_bar() {
            const ws = make({ soundOn: true, soundRate: "48 kHz", soundDepth: "32-bit float" })
            const bar = part(ws, "statusBar")
            compare(rect(bar), [0, 858, 1380, 22])
            const texts = ["productText", "tempoText", "rateText", "depthText", "phaseText"].map(n => part(ws, n))
            compare(texts.map(t => t.text), ["Zorvi Studio 0.1.0", "120 BPM", "48 kHz", "32-bit float", "FASE 1 - UI"])
            compare(texts.map(t => t.font.pixelSize), [10, 10, 10, 10, 10])
            compare(texts.map(t => t.color), [Theme.textMuted, Theme.textMuted, Theme.textMuted, Theme.textMuted, Theme.accent])
            compare(texts[0].mapToItem(bar, 0, 0).x, 8)
            compare(texts[4].mapToItem(bar, texts[4].width, 0).x, 1380 - 8)
            const switcher = part(ws, "panelSwitcher")
            compare([switcher.mapToItem(bar, 0, 0).y, switcher.height], [-2, 26], "centred, not shrunk")
            compare(switcher.mapToItem(bar, 0, 0).x, texts[0].mapToItem(bar, texts[0].width, 0).x + 16,
                    "the switcher stands right after the program's name")
            verify(switcher.mapToItem(bar, switcher.width, 0).x + 16 < texts[1].mapToItem(bar, 0, 0).x,
                   "the filler pushes the four texts to the right end")
            // The readouts follow the song's tempo and what the engine says of the sound.
            ws.bpm = 98
            compare(texts[1].text, "98 BPM")
            // Whether there is sound is the engine's word, not read from the texts: a device playing a sample
            // format the program has no name for still plays.
            const states = [{ on: true, rate: "48 kHz", depth: "", color: Theme.textMuted },
                            { on: false, rate: "Sem som: sem dispositivo", depth: "", color: Theme.text }]
            for (const s of states) {
                ws.soundOn = s.on
                ws.soundRate = s.rate
                ws.soundDepth = s.depth
                compare([texts[2].text, texts[2].color, texts[3].visible], [s.rate, s.color, false], s.rate)
            }
            compare(texts[4].mapToItem(bar, texts[4].width, 0).x, 1380 - 8)
        }

        function test_the_floating_clip_pool_box() {
            const ws = make({ poolOpen: true, poolFloating: true })
            const box = part(ws, "clipPoolBox")
            compare(rect(box), [260, 80, 320, 520])
            compare(rect(part(box, "titleRow")), [0, 0, 320, 34])
            compare(rect(part(box, "floatingClipPool")), [0, 34, 320, 486])
            compare(rect(part(box, "closeBox")), [290, 5, 24, 24])
            compare(rect(part(box, "title")), [38, 0, 244, 34])
            compare([part(box, "frame").border.color, part(box, "titleRow").color], [Theme.surface, Theme.border])
            mouseClick(part(box, "closeArea"))
            compare([ws.poolFloating, ws.poolOpen], [false, true])
            compare([box.visible, part(ws, "dockedClipPool").visible], [false, true], "back in its column")
        }

        function test_drag_card() {
            const ws = make({ dragName: "Bass A", dragCaption: "1.1", dragDetail: "8 beats", dragColor: "#ff4f8ae0",
                              dragX: 700, dragY: 300 })
            const card = part(ws, "dragCard")
            compare(card.visible, false)
            ws.dragActive = true
            compare(card.visible, false, "only once the drag has moved")
            ws.dragInited = true
            compare(card.visible, true)
            compare([card.width, card.height], [214, 38])
            compare([card.x, card.y], [700 - 107, 300 - 66 - 19], "centred on the pointer")
            ws.dragOverTimeline = true
            ws.dragBeat = 8
            ws.scrollX = 40
            compare(card.x, 320 + 435 - 0 - 40, "on the beat under the pointer")
            ws.dragShownTilt = -12
            compare(card.rotation, -12)
            const halo = part(card, "halo")
            compare(rect(halo), [-3, -3, 220, 44])
            compare(halo.color, Qt.rgba(0x4f / 255, 0x8a / 255, 0xe0 / 255, 0.35))
            const bar = part(card, "positionInfoBar")
            compare([bar.title, findChild(bar, "detailsLine").text], ["Bass A", "Pos 1.1  \u00b7  Len 8 beats"])
        }

        function test_the_drop_marker_follows_the_drag() {
            const ws = make({ zoomX: 2, dragBeat: 3, dragTrack: 1 })
            const canvas = part(ws, "arrangementCanvas")
            compare([canvas.dropX, canvas.dropTrack, canvas.dropLength], [240, 1, 4])
            compare(canvas.dropPreviewVisible, false)
            ws.dragActive = true
            ws.dragInited = true
            ws.dragOverTimeline = true
            compare(canvas.dropPreviewVisible, true)
            ws.dragOverTimeline = false
            compare(canvas.dropPreviewVisible, false, "leaving the timeline hides it")
        }
    }
}
